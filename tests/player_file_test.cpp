/*
 * Tests the player file: records of quoted name, quoted date, level, subject and score ending in
 * CRLF. GameRun pairs a temp folder with a headless host fixed on one date. scan calls
 * ensure_and_scan_players, which makes the file when missing and lists names, while finish_game
 * fills ProgramState and calls append_score_record. scores_for, last_level_and_subject and
 * parse_player_record read records back, and is_storable_name decides which names a record may
 * hold. A file that cannot be written is reported to the player with a single message.
 */
#include "records/player_file.h"

#include "platform/desktop.h"
#include "platform/headless/headless_host.h"
#include "session/program_state.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace cosmo {
namespace {

using testing::TempFolder;

// A run of the game with its player file in a temp folder.
struct GameRun {
    // Members are built in declaration order: folder must exist before file asks it for a path,
    // and host before desktop.
    TempFolder folder;
    // The fixed date is why every record written here carries "12-13-1998".
    HeadlessHost host {HeadlessHost::Options {.date = "12-13-1998"}};
    Desktop desktop {host};
    ProgramState state;
    std::string file = folder.path("cosmolark.txt");

    GameRun() { host.attach(desktop); }

    // Fills the state fields append_score_record reads and returns its success flag.
    bool finish_game(const std::string& name, int level, int subject, int score) {
        state.player_name = name;
        state.current_level = level;
        state.current_subject = subject;
        state.game_score = score;
        return append_score_record(state, desktop, file);
    }
    std::vector<std::string> scan() {
        ensure_and_scan_players(state, desktop, file);
        // The count field must agree with the list on every scan.
        EXPECT_EQ(state.player_name_count, static_cast<int>(state.player_names.size()));
        return state.player_names;
    }
};

// A missing file is made empty without a message.
TEST(PlayerFile, FirstStartCreatesAnEmptyFile) {
    GameRun run;
    EXPECT_TRUE(run.scan().empty());
    EXPECT_EQ(file_length(run.file), 0u);
    EXPECT_TRUE(run.host.all_messages().empty());
}

// A comma in a name stays inside the quotes, and a negative level or score is written as a plain
// signed number.
TEST(PlayerFile, WritesRecordsInTheRecordSyntax) {
    GameRun run;
    ASSERT_TRUE(run.finish_game("Ann Lee", 3, 0, 105));
    ASSERT_TRUE(run.finish_game("Ann Lee", -1, 0, 85));
    ASSERT_TRUE(run.finish_game("Lee, Ann", 7, 5, -3));
    EXPECT_EQ(run.folder.read("cosmolark.txt"), "\"Ann Lee\",\"12-13-1998\",3,0,105\r\n"
                                                "\"Ann Lee\",\"12-13-1998\",-1,0,85\r\n"
                                                "\"Lee, Ann\",\"12-13-1998\",7,5,-3\r\n");
}

// Names are listed once each in first-appearance order, with " Ann Lee " kept apart by its blanks.
// scores_for needs name, level and subject all equal, so Ann Lee at 3/0 gets 105 and 90 but not 70
// (subject 2). The last record decides level and subject: 3 and 2.
TEST(PlayerFile, ReadsBackWhatItWrote) {
    GameRun run;
    run.finish_game("Ann Lee", 3, 0, 105);
    run.finish_game("Lee, Ann", -1, 0, 85);
    run.finish_game("Ann Lee", 3, 0, 90);
    run.finish_game("Ann Lee", 3, 2, 70);
    run.finish_game(" Ann Lee ", 3, 0, 1);

    EXPECT_EQ(run.scan(), (std::vector<std::string> {"Ann Lee", "Lee, Ann", " Ann Lee "}));
    EXPECT_EQ(scores_for("Ann Lee", 3, 0, run.file), (std::vector<int> {105, 90}));
    EXPECT_EQ(scores_for("Lee, Ann", -1, 0, run.file), std::vector<int> {85});
    // "Lee" does not match "Lee, Ann": names compare whole.
    EXPECT_TRUE(scores_for("Lee", -1, 0, run.file).empty());
    auto last = last_level_and_subject("Ann Lee", run.file);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->level, 3);
    EXPECT_EQ(last->subject, 2);
    last = last_level_and_subject("Lee, Ann", run.file);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->level, -1);
    EXPECT_EQ(last_level_and_subject("Nobody", run.file), std::nullopt);
}

// Names compare case-sensitively, so "Ann", "ann" and "ANN" are three players.
TEST(PlayerFile, ListsNamesExactlyInOrderOfFirstAppearance) {
    GameRun run;
    for (const char* name : {"Ann", "Bob", "Ann", "ann", "Bob", "Ann", "ANN"})
        run.finish_game(name, 1, 1, 50);
    EXPECT_EQ(run.scan(), (std::vector<std::string> {"Ann", "Bob", "ann", "ANN"}));
    EXPECT_EQ(scores_for("ann", 1, 1, run.file).size(), 1u);
}

// Each damaged line must fail parse_player_record, be skipped by scan and scores_for, and stay
// byte for byte in the file when a record is appended after it. The 16-bit cases sit just past
// 32767 and below -32768.
TEST(PlayerFile, SkipsDamagedLinesAndNeverRewritesThem) {
    struct Case {
        const char* what;
        std::string_view line;
    };
    const Case damaged[] = {
        {"four fields", "\"Eve\",\"01-01-2000\",3,0"},
        {"six fields", "\"Eve\",\"01-01-2000\",3,0,5,6"},
        {"word for a level", "\"Eve\",\"01-01-2000\",three,0,5"},
        {"quoted score", "\"Eve\",\"01-01-2000\",3,0,\"5\""},
        {"empty score", "\"Eve\",\"01-01-2000\",3,0,"},
        {"score past 16 bits", "\"Eve\",\"01-01-2000\",3,0,40000"},
        {"level below 16 bits", "\"Eve\",\"01-01-2000\",-32769,0,5"},
        {"half a record", "\"Eve\",\"01-0"},
        {"two numbers in a field", "\"Eve\",\"01-01-2000\",3 4,0,5"},
    };
    for (const auto& c : damaged) {
        PlayerRecord record;
        EXPECT_FALSE(parse_player_record(c.line, record)) << c.what;

        GameRun run;
        std::string text = "\"Ann\",\"12-13-1998\",1,1,10\r\n";
        text += c.line;
        text += "\r\n\"Bob\",\"12-13-1998\",1,1,20\r\n";
        run.folder.write("cosmolark.txt", text);
        EXPECT_EQ(run.scan(), (std::vector<std::string> {"Ann", "Bob"})) << c.what;
        EXPECT_TRUE(scores_for("Eve", 3, 0, run.file).empty()) << c.what;
        EXPECT_EQ(scores_for("Bob", 1, 1, run.file), std::vector<int> {20}) << c.what;
        ASSERT_TRUE(run.finish_game("Cy", 1, 1, 30));
        EXPECT_EQ(run.folder.read("cosmolark.txt"), text + "\"Cy\",\"12-13-1998\",1,1,30\r\n")
            << c.what;
    }
}

TEST(PlayerFile, ReadsRecordsWrittenByHandLeniently) {
    struct Case {
        const char* what;
        std::string_view line;
        PlayerRecord record;
    };
    const Case cases[] = {
        {"bare name and blanks",
         "  Ann Lee , 12-13-1998 , 3 , 0 , 105 ",
         {"Ann Lee", "12-13-1998", 3, 0, 105}},
        {"fractions round half to even", "\"Ann\",\"d\",2.5,0.5,3.5", {"Ann", "d", 2, 0, 4}},
        {"16-bit limits", "\"Ann\",\"d\",-32768,0,32767", {"Ann", "d", -32768, 0, 32767}},
        {"empty name", "\"\",\"d\",1,1,1", {"", "d", 1, 1, 1}},
    };
    for (const auto& c : cases) {
        PlayerRecord record;
        ASSERT_TRUE(parse_player_record(c.line, record)) << c.what;
        EXPECT_EQ(record.name, c.record.name) << c.what;
        EXPECT_EQ(record.date, c.record.date) << c.what;
        EXPECT_EQ(record.level, c.record.level) << c.what;
        EXPECT_EQ(record.subject, c.record.subject) << c.what;
        EXPECT_EQ(record.score, c.record.score) << c.what;
    }
}

// LF, CR and CRLF all end a line, a blank line is skipped, and the last line needs no ending.
TEST(PlayerFile, ReadsEveryLineEndAndALastLineWithoutOne) {
    GameRun run;
    run.folder.write(
        "cosmolark.txt",
        "\"A\",\"d\",1,1,1\n\"B\",\"d\",1,1,2\r\"C\",\"d\",1,1,3\r\n\r\n\"D\",\"d\",1,1,4");
    EXPECT_EQ(run.scan(), (std::vector<std::string> {"A", "B", "C", "D"}));
    // The next record starts a line of its own instead of spoiling the last one.
    run.finish_game("E", 1, 1, 5);
    EXPECT_EQ(run.scan(), (std::vector<std::string> {"A", "B", "C", "D", "E"}));
}

// A byte order mark is skipped only at the start of the file. On a later line the line no longer
// begins with a quote, so the mark and both quotes become part of a bare name.
TEST(PlayerFile, ReadsAFileThatStartsWithAByteOrderMark) {
    GameRun run;
    run.folder.write("cosmolark.txt", "\xEF\xBB\xBF\"Bom Girl\",\"12-13-2026\",2,1,100\r\n");
    EXPECT_EQ(run.scan(), (std::vector<std::string> {"Bom Girl"}));
    EXPECT_EQ(scores_for("Bom Girl", 2, 1, run.file), (std::vector<int> {100}));
    ASSERT_TRUE(run.finish_game("Bom Girl", 2, 1, 80));
    EXPECT_EQ(scores_for("Bom Girl", 2, 1, run.file), (std::vector<int> {100, 80}));
    auto last = last_level_and_subject("Bom Girl", run.file);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->level, 2);
    // Only a mark at the very start is one; elsewhere it is part of a name.
    run.folder.write("cosmolark.txt", "\"A\",\"d\",1,1,1\r\n\xEF\xBB\xBF\"B\",\"d\",1,1,1\r\n");
    EXPECT_EQ(run.scan(), (std::vector<std::string> {"A", "\xEF\xBB\xBF\"B\""}));
}

// Quotes, CR, LF, tab, NUL and the 0x7f byte are refused, while an empty name, a comma and
// non-ASCII UTF-8 are storable.
TEST(PlayerFile, RefusesNamesTheRecordSyntaxCannotHold) {
    struct Case {
        std::string_view name;
        bool storable;
    };
    const Case cases[] = {
        {"Ann Lee", true},    {"Lee, Ann", true},
        {"", true},           {"Zo\xc3\xab", true},
        {"Ann \"A\"", false}, {"Ann\r\nLee", false},
        {"Ann\tLee", false},  {std::string_view("A\0B", 3), false},
        {"A\x7f", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_storable_name(c.name), c.storable) << c.name;

    GameRun run;
    run.scan();
    // A refused name writes nothing and shows no message.
    EXPECT_FALSE(run.finish_game("Ann \"The Comet\" Lee", 1, 1, 50));
    EXPECT_EQ(file_length(run.file), 0u);
    EXPECT_TRUE(run.host.all_messages().empty());
}

// A path inside a missing folder fails both appends, yet player_file_warning_shown limits the
// player to one OK box with an exclamation icon naming the file.
TEST(PlayerFile, TellsThePlayerOnceWhenTheFileCannotBeWritten) {
    GameRun run;
    run.file = run.folder.path("no-such-folder/cosmolark.txt");
    EXPECT_TRUE(run.scan().empty());
    EXPECT_FALSE(run.finish_game("Ann", 1, 1, 50));
    EXPECT_FALSE(run.finish_game("Ann", 2, 1, 60));
    EXPECT_TRUE(run.state.player_file_warning_shown);
    const auto& shown = run.host.all_messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].request.title, "Cosmolark");
    EXPECT_EQ(shown[0].request.buttons, MessageButtons::ok);
    EXPECT_EQ(shown[0].request.icon, MessageIcon::exclamation);
    EXPECT_NE(shown[0].request.prompt.find("cosmolark.txt"), std::string::npos);
    EXPECT_TRUE(scores_for("Ann", 1, 1, run.file).empty());
    EXPECT_EQ(last_level_and_subject("Ann", run.file), std::nullopt);
}

// Start-up succeeded here, so the one message can only come from the failed append.
TEST(PlayerFile, WarnsWhenOnlyAppendingFails) {
    GameRun run;
    run.scan();
    // The player file's place is taken by a folder after start-up.
    std::filesystem::remove(run.file);
    std::filesystem::create_directory(run.file);
    EXPECT_FALSE(run.finish_game("Ann", 1, 1, 50));
    EXPECT_EQ(run.host.all_messages().size(), 1u);
}

} // namespace
} // namespace cosmo
