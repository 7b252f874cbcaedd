// What the game does with whatever stands where its player file belongs: a
// regular file is read and appended to; a link, a named pipe, a folder or a
// device is neither read nor written, never holds up start-up, and the player
// is told why; a write that a file size limit refuses is taken back.

#include "platform/desktop.h"
#include "platform/headless/headless_host.h"
#include "platform/seqfile.h"
#include "records/player_file.h"
#include "session/program_state.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace cosmo {
namespace {

using testing::TempFolder;

const std::string kept = "\"Ann\",\"12-13-2026\",1,0,50\r\n";

// What a run of the game made of the player file, as seen from inside it.
enum Seen : int {
    listed = 1,       // start-up listed the player of the file's record
    appended = 2,     // the finished game's record was written
    warned = 4,       // the player was told that scores cannot be saved
    told_reason = 8,  // ... in a message naming the file and giving the reason
    cannot_drop = 64, // the run could not give up the rights of root
};

// Starts the game on the player file at path in a child process, finishes one
// game, and returns what the child saw; -1 when it died or hung. The child
// may first restrict itself (a size limit, a user without rights).
int run_game(const std::string& path, const std::string& reason,
             const std::function<int()>& restrict) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        // A hang (a named pipe's open waiting for a writer) ends the child.
        ::alarm(10);
        ignore_file_size_signal();
        if (restrict) {
            const int refused = restrict();
            if (refused != 0) ::_exit(refused);
        }
        HeadlessHost host {HeadlessHost::Options {.date = "12-13-2026"}};
        Desktop desktop {host};
        host.attach(desktop);
        ProgramState state;
        state.player_file = path;
        ensure_and_scan_players(state, desktop);
        int seen = 0;
        if (state.player_names == std::vector<std::string> {"Ann"}) seen |= listed;
        state.player_name = "Bob";
        state.current_level = 2;
        state.current_subject = 1;
        state.game_score = 100;
        if (append_score_record(state, desktop)) seen |= appended;
        const auto& shown = host.all_messages();
        if (!shown.empty()) seen |= warned;
        if (shown.size() == 1 && shown[0].request.prompt.find(path) != std::string::npos &&
            shown[0].request.prompt.find(reason) != std::string::npos)
            seen |= told_reason;
        ::_exit(seen);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

int limit_file_size(rlim_t bytes) {
    const rlimit limit {bytes, bytes};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? 0 : cannot_drop;
}

TEST(PlayerFileKinds, OnlyARegularFileIsReadOrWritten) {
    const std::string record = format_player_record("Bob", "12-13-2026", 2, 1, 100);
    const std::string link_refused = "symbolic link";
    struct Case {
        const char* what;
        // Puts something at the player file's place in folder; returns the
        // path the game is given.
        std::function<std::string(const TempFolder&)> make;
        std::function<int()> restrict;
        int seen;           // what the game sees (see Seen)
        std::string reason; // the words of the message, when there is one
        std::string file;   // what the player file holds afterwards ("-": not checked)
    };
    auto at_place = [](const TempFolder& f) { return f.path("cosmolark.txt"); };
    auto linked_to = [](std::string target) {
        return [target](const TempFolder& f) {
            const std::string place = f.path("cosmolark.txt");
            std::filesystem::create_symlink(target.empty() ? f.path("other.txt") : target, place);
            return place;
        };
    };
    const Case cases[] = {
        {"regular file", [](const TempFolder& f) { return f.write("cosmolark.txt", kept); },
         nullptr, listed | appended, "", kept + record},
        {"no file yet: made empty, then written", at_place, nullptr, appended, "", record},
        {"link to another player's file", linked_to(""), nullptr, warned | told_reason,
         link_refused, "-"},
        {"link to nothing", linked_to("/nonexistent-cosmolark/x.txt"), nullptr,
         warned | told_reason, link_refused, "-"},
        {"link to a device", linked_to("/dev/null"), nullptr, warned | told_reason, link_refused,
         "-"},
        {"named pipe",
         [](const TempFolder& f) {
             const std::string place = f.path("cosmolark.txt");
             ::mkfifo(place.c_str(), 0666);
             return place;
         },
         nullptr, warned | told_reason, "named pipe", "-"},
        {"folder",
         [](const TempFolder& f) {
             std::filesystem::create_directory(f.path("cosmolark.txt"));
             return f.path("cosmolark.txt");
         },
         nullptr, warned | told_reason, "folder", "-"},
        {"device", [](const TempFolder&) { return std::string("/dev/null"); }, nullptr,
         warned | told_reason, "device", "-"},
        {"unreadable and unwritable",
         [](const TempFolder& f) {
             const std::string place = f.write("cosmolark.txt", kept);
             std::filesystem::permissions(place, std::filesystem::perms::none);
             return place;
         },
         [] {
             // Root may open any file: the run gives up that right first.
             return ::geteuid() == 0 && ::setuid(65534) != 0 ? int {cannot_drop} : 0;
         },
         warned | told_reason, "not allowed", kept},
        {"size limit leaves room for part of the record",
         [](const TempFolder& f) { return f.write("cosmolark.txt", kept); },
         [] { return limit_file_size(kept.size() + 10); }, listed | warned | told_reason,
         "size limit", kept},
        {"size limit already reached",
         [](const TempFolder& f) { return f.write("cosmolark.txt", kept); },
         [] { return limit_file_size(kept.size()); }, listed | warned | told_reason, "size limit",
         kept},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string other = folder.write("other.txt", kept);
        const std::string path = c.make(folder);
        EXPECT_EQ(run_game(path, c.reason, c.restrict), c.seen) << c.what;
        // Nothing reached through a link is ever written, nor made.
        EXPECT_EQ(folder.read("other.txt"), kept) << c.what;
        EXPECT_FALSE(std::filesystem::exists("/nonexistent-cosmolark")) << c.what;
        if (c.file != "-") {
            std::filesystem::permissions(path, std::filesystem::perms::owner_read);
            EXPECT_EQ(folder.read("cosmolark.txt"), c.file) << c.what;
        }
    }
}

} // namespace
} // namespace cosmo
