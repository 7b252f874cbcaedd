#include "platform/class_file.h"

#include "platform/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace cosmo {

namespace {

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string group_name(gid_t gid) {
    if (const group* g = ::getgrgid(gid)) return g->gr_name;
    return std::to_string(gid);
}

std::string user_name(uid_t uid) {
    if (const passwd* p = ::getpwuid(uid)) return p->pw_name;
    return std::to_string(uid);
}

// The members a group lists by name (pupils whose main group it is are not listed).
std::vector<std::string> group_members(gid_t gid) {
    std::vector<std::string> members;
    if (const group* g = ::getgrgid(gid))
        for (char** m = g->gr_mem; m && *m; ++m)
            members.emplace_back(*m);
    return members;
}

bool in_group(gid_t gid) {
    if (::getegid() == gid) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, gid) != groups.begin() + got;
}

std::string octal(unsigned mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", mode & 07777u);
    return text;
}

// Puts a path in single quotes for a command a teacher copies into a terminal.
std::string quoted(const std::string& path) {
    std::string out = "'";
    for (char c : path) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

// The checks shared by a new and an existing file, from what stat said of both.
void check_modes(const std::string& path, const struct stat& file, const struct stat& folder,
                 ClassFileReport& report) {
    const std::string dir = folder_of(path);
    report.group = group_name(file.st_gid);
    report.mode = file.st_mode & 07777u;
    const std::string& g = report.group;
    if ((file.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP))
        report.problems.push_back("Members of the group \"" + g +
                                  "\" cannot add scores to it (its mode is " + octal(report.mode) +
                                  "). To let them, run:  chmod g+rw " + quoted(path));
    if ((folder.st_mode & (S_IXGRP | S_IXOTH)) == 0)
        report.problems.push_back("Pupils cannot open the folder " + quoted(dir) +
                                  ". To let the group in, run:  chmod g+rx " + quoted(dir));
    const std::string owner = user_name(file.st_uid);
    const std::vector<std::string> members = group_members(file.st_gid);
    if (g == owner && members.empty())
        report.problems.push_back(
            "Its group \"" + g + "\" is the personal group of " + owner +
            ", so no pupil belongs to it. Give the folder and the file the class's group, "
            "for example:  chgrp CLASS " +
            quoted(dir) + " " + quoted(path) + "; chmod g+s " + quoted(dir));
    if ((folder.st_mode & S_ISGID) == 0)
        report.notes.push_back("The folder " + quoted(dir) +
                               " does not pass its group on to new files; to make it do so, "
                               "run:  chmod g+s " +
                               quoted(dir));
    if (!members.empty()) {
        std::string list;
        for (const std::string& m : members)
            list += (list.empty() ? "" : ", ") + m;
        report.notes.push_back("The group \"" + g + "\" lists: " + list + ".");
    }
    report.usable = report.problems.empty();
    if (report.usable)
        report.notes.push_back("Every member of the group \"" + g +
                               "\" can add scores to it (mode " + octal(report.mode) + ").");
}

} // namespace

ClassFileReport check_class_file(const std::string& path) {
    ClassFileReport report;
    FileFault fault = FileFault::none;
    const int fd = open_regular_file(path, O_RDONLY, LinkRule::refuse, fault);
    struct stat file {};
    struct stat folder {};
    if (fd < 0) {
        report.problems.push_back("The class file " + quoted(path) +
                                  " cannot be used: " + fault_text(fault) + ".");
        return report;
    }
    const bool known = ::fstat(fd, &file) == 0;
    ::close(fd);
    if (!known || ::stat(folder_of(path).c_str(), &folder) != 0) {
        report.problems.push_back("The class file " + quoted(path) + " cannot be looked at.");
        return report;
    }
    check_modes(path, file, folder, report);
    return report;
}

ClassFileReport make_class_file(const std::string& path) {
    const std::string dir = folder_of(path);
    struct stat folder {};
    if (::stat(dir.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) {
        ClassFileReport report;
        report.problems.push_back("The folder " + quoted(dir) +
                                  " does not exist. Make it first, for example:  mkdir -p " +
                                  quoted(dir));
        return report;
    }
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0) {
        ClassFileReport report = check_class_file(path);
        report.notes.insert(report.notes.begin(), "The file is there already; it was checked "
                                                  "and left as it is.");
        return report;
    }
    ClassFileReport report;
    FileFault fault = FileFault::none;
    const int fd = open_regular_file(path, O_WRONLY | O_CREAT | O_EXCL, LinkRule::refuse, fault);
    if (fd < 0) {
        report.problems.push_back("The class file " + quoted(path) +
                                  " cannot be made: " + fault_text(fault) + ".");
        return report;
    }
    // Others may read the scores only where the folder lets them in anyway.
    const mode_t mode = (folder.st_mode & (S_IROTH | S_IXOTH)) ? 0664 : 0660;
    struct stat file {};
    const bool set = ::fchmod(fd, mode) == 0 && ::fstat(fd, &file) == 0;
    ::close(fd);
    report.created = true;
    if (!set) {
        report.problems.push_back("The class file " + quoted(path) +
                                  " was made, but its permissions could not be set. Run:  "
                                  "chmod g+rw " +
                                  quoted(path));
        return report;
    }
    report.notes.push_back("Made the empty class file " + quoted(path) + ".");
    check_modes(path, file, folder, report);
    return report;
}

std::string append_refusal(const std::string& path) {
    struct stat file {};
    if (::lstat(path.c_str(), &file) != 0) {
        if (errno != ENOENT) return {};
        const std::string dir = folder_of(path);
        if (::access(dir.c_str(), W_OK | X_OK) == 0) return {};
        return "you are not allowed to make files in the folder " + quoted(dir) +
               ". The teacher can make the class file with:  cosmolark --make-class-file " +
               quoted(path);
    }
    if (!S_ISREG(file.st_mode) || ::access(path.c_str(), W_OK) == 0) return {};
    const std::string me = user_name(::geteuid());
    const std::string g = group_name(file.st_gid);
    if (file.st_uid != ::geteuid() && (file.st_mode & S_IWGRP) == 0)
        return "you are not allowed to change it: it belongs to " + user_name(file.st_uid) +
               ", and its group \"" + g + "\" may not change it. The teacher can let the " +
               "class add scores with:  chmod g+rw " + quoted(path);
    if (file.st_uid != ::geteuid() && !in_group(file.st_gid))
        return "you are not allowed to change it: only the group \"" + g +
               "\" may add to it, and your account \"" + me +
               "\" is not in that group. The teacher can add you with:  adduser " + me + " " + g +
               "  (then sign out and in again)";
    return {};
}

std::string report_text(const std::string& path, const ClassFileReport& report) {
    std::string text;
    for (const std::string& note : report.notes)
        text += note + "\n";
    for (const std::string& problem : report.problems)
        text += "Problem: " + problem + "\n";
    text += report.usable ? "The class file " + quoted(path) + " is ready.\n"
                          : "The class file " + quoted(path) + " is not ready yet.\n";
    return text;
}

} // namespace cosmo
