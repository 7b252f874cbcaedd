#pragma once

#include <string>

namespace cosmo {

// Why a file could not be read or written.
enum class FileFault {
    none,
    cannot_open,   // missing, or its folder is missing, or any other failure to open
    symbolic_link, // the name is a symbolic link, which is never followed
    folder,        // a folder stands where the file belongs
    pipe,          // a named pipe (FIFO) or a socket
    device,        // a device such as /dev/null
    no_permission, // the system does not allow this user to open it so
    no_room,       // a write cut short: a full disk, a quota or a file size limit
    write_failed,  // any other failed write or close
};

// Whether open_regular_file follows a symbolic link in the last part of the path.
enum class LinkRule { follow, refuse };

// Opens path with the given open flags as a regular file and returns its
// descriptor, or -1 with fault set. The open never waits: a named pipe with
// no writer (or no reader) would otherwise hold it forever. Whatever the
// descriptor turns out to be is checked on the descriptor itself, so no other
// file can be put in its place between the check and the use. Anything but a
// regular file is refused; with LinkRule::refuse a symbolic link is refused
// as well, even one to a regular file or to nothing. The descriptor is in
// blocking mode and closed on exec.
int open_regular_file(const std::string& path, int flags, LinkRule links, FileFault& fault);

// What stopped the game from using a file, in the player's words ("a folder
// has that name"), to follow "cannot write ...: ".
std::string fault_text(FileFault fault);

// The fault for an errno left by a failed write: no_room for a full disk, a
// quota or a file size limit, write_failed for anything else.
FileFault write_fault(int error);

} // namespace cosmo
