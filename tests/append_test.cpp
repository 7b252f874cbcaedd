// Appends to the player file are all or nothing: a write cut short leaves the
// file as it was, and copies of the game appending at once never mix records.

#include "platform/seqfile.h"
#include "records/player_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <optional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace cosmo {
namespace {

using testing::TempFolder;

const std::string kept = "\"Ann\",\"12-13-2026\",1,0,50\r\n";
const std::string record = "\"Ann\",\"12-13-2026\",-1,0,100\r\n";

// Stand-ins for the system's write call.
long long half_then_stop(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size / 2);
}
long long disk_full(int, const void*, std::size_t) {
    errno = ENOSPC;
    return -1;
}
long long interrupted_once(int fd, const void* data, std::size_t size) {
    static bool interrupted = false;
    if (!std::exchange(interrupted, true)) {
        errno = EINTR;
        return -1;
    }
    return ::write(fd, data, size);
}

TEST(Append, AWriteCutShortLeavesTheFileAsItWas) {
    struct Case {
        const char* what;
        WriteCall call;
        bool appended;
    };
    const Case cases[] = {
        {"half the record written", half_then_stop, false},
        {"nothing written, disk full", disk_full, false},
        {"interrupted before writing, then whole", interrupted_once, true},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string path = folder.write("cosmolark.txt", kept);
        EXPECT_EQ(append_line(path, record, c.call), c.appended) << c.what;
        EXPECT_EQ(folder.read("cosmolark.txt"), c.appended ? kept + record : kept) << c.what;
    }
    // The line end put before a record on a cut last line goes back with it.
    TempFolder folder;
    const std::string path = folder.write("cosmolark.txt", "\"half");
    EXPECT_FALSE(append_line(path, record, half_then_stop));
    EXPECT_EQ(folder.read("cosmolark.txt"), "\"half");
}

// Runs body in a child process and returns its exit code (-1 if it died).
template <typename Body> int in_child(Body&& body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(Append, AFileSizeLimitCutsNoRecord) {
    // The system's own short write: the file may grow by 10 bytes only, as on
    // a disk that is nearly full.
    TempFolder folder;
    const std::string path = folder.write("cosmolark.txt", kept);
    const int appended = in_child([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t limit = kept.size() + 10;
        const rlimit size_limit {limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &size_limit) != 0) return 2;
        return append_line(path, record) ? 1 : 0;
    });
    EXPECT_EQ(appended, 0);
    EXPECT_EQ(folder.read("cosmolark.txt"), kept);
}

TEST(Append, AFullDiskKeepsEveryWholeRecordAndNoCutOne) {
    // A small file system of its own (tmpfs), filled by finishing games until
    // an append fails. Mounting needs the right to: where that is missing the
    // test is skipped. The child mounts in a mount namespace of its own, so
    // nothing is left mounted whatever happens.
    TempFolder folder;
    const std::string disk = folder.path("disk");
    std::filesystem::create_directory(disk);
    const std::string path = disk + "/cosmolark.txt";
    const std::string copy = folder.path("copy.txt");
    constexpr int cannot_mount = 77;
    const int result = in_child([&] {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
            return cannot_mount;
        int failed = 0;
        for (int game = 0; game < 100000 && failed < 3; ++game)
            if (!append_line(path,
                             format_player_record(std::string(300, 'A'), "12-13-2026", 1, 0, game)))
                ++failed;
        // The file system goes with the child: keep what it held.
        std::optional<std::string> text = read_whole_file(path);
        return text && append_line(copy, *text) ? 0 : 1;
    });
    if (result == cannot_mount) GTEST_SKIP() << "no tmpfs can be mounted here";
    ASSERT_EQ(result, 0);
    const std::string text = folder.read("copy.txt");
    int records = 0;
    for_each_player_record(text, [&](const PlayerRecord& r) { EXPECT_EQ(r.score, records++); });
    EXPECT_GT(records, 0);
    // Every byte belongs to a whole record: nothing cut is left at the end.
    EXPECT_EQ(
        text.size(),
        static_cast<std::size_t>(records) *
                format_player_record(std::string(300, 'A'), "12-13-2026", 1, 0, 0).size() +
            [&] {
                std::size_t digits = 0;
                for (int n = 0; n < records; ++n)
                    digits += std::to_string(n).size() - 1;
                return digits;
            }());
}

TEST(Append, CopiesAppendingAtOnceKeepEveryLongRecordWhole) {
    // Three copies of the game, each finishing games under a name of 5,000
    // characters, far beyond any buffer of the C library.
    constexpr int copies = 3;
    constexpr int games = 150;
    TempFolder folder;
    const std::string path = folder.path("cosmolark.txt");
    ASSERT_TRUE(touch_file(path));
    auto name_of = [](int copy) { return std::string(5000, static_cast<char>('A' + copy)); };
    std::vector<pid_t> children;
    for (int copy = 0; copy < copies; ++copy) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            bool ok = true;
            for (int game = 0; game < games; ++game)
                ok = append_line(
                         path, format_player_record(name_of(copy), "12-13-2026", 1, copy, game)) &&
                     ok;
            ::_exit(ok ? 0 : 1);
        }
        ASSERT_GT(pid, 0);
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    // Every line is a whole record, and each copy's games are there in order.
    const std::string text = folder.read("cosmolark.txt");
    std::vector<int> next_game(copies, 0);
    int records = 0;
    for_each_player_record(text, [&](const PlayerRecord& r) {
        ++records;
        ASSERT_TRUE(r.subject >= 0 && r.subject < copies);
        EXPECT_EQ(r.name, name_of(r.subject));
        EXPECT_EQ(r.score, next_game[static_cast<std::size_t>(r.subject)]++);
    });
    EXPECT_EQ(records, copies * games);
    // ... and nothing else: no piece of a record stands on a line of its own.
    std::size_t lines = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, static_cast<std::size_t>(records));
}

} // namespace
} // namespace cosmo
