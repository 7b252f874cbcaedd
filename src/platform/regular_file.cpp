#include "platform/regular_file.h"

#include "platform/translation.h"

namespace cosmo {

std::string fault_text(FileFault fault) {
    switch (fault) {
    case FileFault::symbolic_link:
        return text_noop("FileProblems",
                         "it is a symbolic link, and the game never reads or writes a player file "
                         "through a link");
    case FileFault::folder:
        return text_noop("FileProblems", "a folder has that name");
    case FileFault::pipe:
        return text_noop("FileProblems", "it is a named pipe, not a plain file");
    case FileFault::device:
        return text_noop("FileProblems", "it is a device, not a plain file");
    case FileFault::no_permission:
        return text_noop("FileProblems", "you are not allowed to change it");
    case FileFault::no_room:
        return text_noop("FileProblems", "the disk is full or the file has reached its size limit");
    case FileFault::none:
    case FileFault::cannot_open:
        return text_noop("FileProblems", "it cannot be created or opened");
    case FileFault::write_failed:
        break;
    }
    return text_noop("FileProblems", "writing to it failed");
}

} // namespace cosmo

#if defined(__unix__) || defined(__APPLE__)

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cosmo {

namespace {

FileFault fault_of_kind(mode_t mode) {
    if (S_ISLNK(mode)) return FileFault::symbolic_link;
    if (S_ISDIR(mode)) return FileFault::folder;
    if (S_ISFIFO(mode) || S_ISSOCK(mode)) return FileFault::pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return FileFault::device;
    return FileFault::cannot_open;
}

// Why an open failed. The name is looked at again only to choose the words
// of the message; nothing is opened through it.
FileFault open_fault(const std::string& path, int error, LinkRule links) {
    struct stat info {};
    const bool exists = ::lstat(path.c_str(), &info) == 0;
    if (exists && S_ISLNK(info.st_mode) && links == LinkRule::refuse)
        return FileFault::symbolic_link;
    if (exists && !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode))
        return fault_of_kind(info.st_mode);
    if (error == EACCES || error == EPERM || error == EROFS) return FileFault::no_permission;
    if (error == EISDIR) return FileFault::folder;
    if (error == ENXIO) return FileFault::pipe;
    return FileFault::cannot_open;
}

} // namespace

int open_regular_file(const std::string& path, int flags, LinkRule links, FileFault& fault) {
    fault = FileFault::none;
    flags |= O_NONBLOCK | O_CLOEXEC;
    if (links == LinkRule::refuse) flags |= O_NOFOLLOW;
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        fault = open_fault(path, errno, links);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        fault = FileFault::cannot_open;
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        fault = fault_of_kind(info.st_mode);
        return -1;
    }
    // The open did not wait; reads and writes of a regular file may.
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        ::close(fd);
        fault = FileFault::cannot_open;
        return -1;
    }
    return fd;
}

FileFault write_fault(int error) {
    if (error == ENOSPC || error == EFBIG || error == EDQUOT) return FileFault::no_room;
    return FileFault::write_failed;
}

} // namespace cosmo

#endif
