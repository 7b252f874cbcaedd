#pragma once

#include <string>
#include <vector>

namespace cosmo {

// A player file shared by a class: every pupil signs in under his own account,
// and all of them add their scores to one file in a folder of the class's
// group. The file must be readable and writable by that group, and its folder
// searchable by it; a folder with the set-group-ID bit gives new files its
// group, so whoever creates a file there creates it for the class.

// What making or checking a class file found, in words a teacher can act on:
// each problem says what is wrong and the command that puts it right.
struct ClassFileReport {
    bool usable = false;               // every pupil of the group can add scores
    bool created = false;              // the file was made just now
    std::string group;                 // the file's group, by name where it has one
    unsigned mode = 0;                 // the file's permission bits
    std::vector<std::string> notes;    // what was done or found, one sentence each
    std::vector<std::string> problems; // what keeps pupils from saving, with the fix
};

// Makes an empty class file at path, readable and writable by the group that
// the folder gives it (mode 0664, or 0660 where the folder is closed to
// others), or checks the one that is there. Never writes into an existing
// file and never follows a symbolic link.
ClassFileReport make_class_file(const std::string& path);

// Checks an existing class file without changing it.
ClassFileReport check_class_file(const std::string& path);

// Why this user cannot add to the player file at path, for a file that is
// there but cannot be opened for appending: whose file it is, which group may
// write it, and what the teacher can do. Empty when nothing more is known.
std::string append_refusal(const std::string& path);

// The report as lines for a terminal.
std::string report_text(const std::string& path, const ClassFileReport& report);

} // namespace cosmo
