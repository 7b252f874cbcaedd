// The teacher's class results without any window: the records read from a
// player file, the figures per pupil, level and area (the score summary's
// averages and ranks), the table rows with their filters, and the CSV.
#include "app_in_folder.h"
#include "class_results/class_records.h"
#include "class_results/pupil_figures.h"
#include "class_results/results_csv.h"
#include "platform/class_file.h"
#include "platform/seqfile.h"
#include "players/name_form.h"
#include "records/player_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <grp.h>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace cosmo {
namespace {

std::string fixture(const char* name) {
    return std::string {COSMOLARK_TEST_FIXTURES} + "/" + name;
}

std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const ClassRecords& class_fixture() {
    static const ClassRecords records = *read_class_records(fixture("class_results.txt"));
    return records;
}

const PupilGames& pupil_named(const std::string& name) {
    for (const PupilGames& p : class_fixture().pupils)
        if (p.name == name) return p;
    throw std::runtime_error("no pupil " + name);
}

TEST(ClassRecords, PupilsInByteOrderWithDamagedLinesCounted) {
    const ClassRecords& records = class_fixture();
    std::vector<std::string> names;
    for (const PupilGames& p : records.pupils)
        names.push_back(p.name);
    // Capitals sort before small letters, an accented letter by its UTF-8 bytes.
    EXPECT_EQ(names, (std::vector<std::string> {"Ann Lee", "Bob", "Lee, Ann",
                                                "Zo\xC3\xAB \xC3\x98"
                                                "degaard",
                                                "ann lee"}));
    // Four fields, a word for a level, a score beyond the 16-bit range; the
    // empty line is not counted.
    EXPECT_EQ(records.damaged_lines, 3u);
    EXPECT_EQ(records.games, 22u);
}

TEST(ClassRecords, DatesAndEditorsMarks) {
    EXPECT_EQ(date_number("12-13-1998"), 19981213);
    for (const char* bad : {"2026-12-06", "13-01-2026", "12-32-2026", "1-1-2026", "", "ab-cd-efgh"})
        EXPECT_EQ(date_number(bad), 0) << bad;
    EXPECT_EQ(iso_date(20261205), "2026-12-05");
    EXPECT_EQ(iso_date(0), "");
    // A byte-order mark an editor put first is not part of the first name.
    const ClassRecords records = class_records_of("\xEF\xBB\xBF\"Ann\",\"01-02-2026\",1,0,5\r\n");
    ASSERT_EQ(records.pupils.size(), 1u);
    EXPECT_EQ(records.pupils[0].name, "Ann");
    EXPECT_EQ(records.damaged_lines, 0u);
    EXPECT_FALSE(read_class_records(fixture("no_such_class_file.txt")).has_value());
}

TEST(ClassFigures, AreaFiguresAreTheSummarysOwn) {
    struct Case {
        const char* name;
        int level, area, games, first, last, best, average;
        const char* rank;
    };
    const Case cases[] = {
        // 114.5 goes to the even 114: Scientist, where rounding halves up would say
        // Master Scientist. The best score is among the games before the last ten.
        {"Ann Lee", 3, 0, 12, 20261201, 20261212, 130, 114, "Scientist"},
        // The IQ test's own scale: 91.5 -> 92 is a Rocket Scientist there.
        {"Ann Lee", -1, 0, 2, 20261210, 20261213, 98, 92, "Rocket Scientist"},
        // A game whose date cannot be read counts, but gives no day.
        {"Bob", 3, 0, 2, 20261205, 20261205, 92, 90, "Advanced Learner"},
        {"Lee, Ann", 1, 2, 1, 20261130, 20261130, 79, 79, "Novice"},
        {"Zo\xC3\xAB \xC3\x98"
         "degaard",
         7, 5, 3, 20261202, 20261204, 124, 124, "Einstein"},
    };
    for (const Case& c : cases) {
        bool found = false;
        for (const AreaFigures& f : area_figures(pupil_named(c.name))) {
            if (f.level != c.level || f.area != c.area) continue;
            found = true;
            EXPECT_EQ(f.games, c.games) << c.name << " " << c.level;
            EXPECT_EQ(f.first_played, c.first) << c.name << " " << c.level;
            EXPECT_EQ(f.last_played, c.last) << c.name << " " << c.level;
            EXPECT_EQ(f.best, c.best) << c.name << " " << c.level;
            EXPECT_EQ(f.average_last_10, c.average) << c.name << " " << c.level;
            EXPECT_EQ(f.rank_name, c.rank) << c.name << " " << c.level;
        }
        EXPECT_TRUE(found) << c.name << " " << c.level;
    }
}

TEST(ClassFigures, PupilRowFollowsTheFilter) {
    const PupilGames& ann = pupil_named("Ann Lee");
    const PupilRow all = pupil_row(ann, {});
    EXPECT_EQ(all.games, 14);
    EXPECT_EQ(all.last_played, 20261213);
    EXPECT_EQ(all.levels[2].games, 12); // level 3
    EXPECT_EQ(all.levels[2].average_last_10, 114);
    EXPECT_EQ(all.levels[2].rank_name, "Scientist");
    EXPECT_EQ(all.levels[7].games, 2); // the IQ test
    EXPECT_EQ(all.levels[0].games, 0);

    // Only the games of 12-01 .. 12-04: 60, 130, 110, 115 -> 103.75 -> 104.
    GameFilter early;
    early.from = 20261201;
    early.to = 20261204;
    const PupilRow first_days = pupil_row(ann, early);
    EXPECT_EQ(first_days.games, 4);
    EXPECT_EQ(first_days.last_played, 20261204);
    EXPECT_EQ(first_days.levels[2].average_last_10, 104);
    EXPECT_EQ(first_days.levels[2].best, 130);
    EXPECT_EQ(first_days.levels[7].games, 0);

    // A dated filter leaves out games whose date cannot be read.
    GameFilter december;
    december.from = 20261201;
    EXPECT_EQ(pupil_row(pupil_named("Bob"), december).games, 1);

    GameFilter other_area;
    other_area.any_area = false;
    other_area.area = 2;
    EXPECT_EQ(pupil_row(ann, other_area).games, 0);
    EXPECT_EQ(pupil_row(pupil_named("Lee, Ann"), other_area).levels[0].games, 1);
}

TEST(ClassCsv, FieldsAreQuotedOnlyWhenTheyMustBe) {
    const std::pair<const char*, const char*> cases[] = {
        {"Ann Lee", "Ann Lee"},
        {"Lee, Ann", "\"Lee, Ann\""},
        {"Bob \"Rocket\" Kid", "\"Bob \"\"Rocket\"\" Kid\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"line\nfeed", "\"line\nfeed\""},
        {"Zo\xC3\xAB", "Zo\xC3\xAB"},
        {"", ""},
    };
    for (const auto& [field, written] : cases) {
        std::string out;
        append_csv_field(out, field);
        EXPECT_EQ(out, written) << field;
    }
}

TEST(ClassCsv, WholeFileMatchesTheExpectedBytes) {
    const std::string csv = results_csv(class_fixture());
    EXPECT_EQ(csv, bytes_of(fixture("class_results_expected.csv")));
    EXPECT_FALSE(csv.starts_with("\xEF\xBB\xBF"));
    EXPECT_EQ(results_csv(ClassRecords {}), results_csv_header);
}

TEST(ClassCsv, WritingReplacesTheFileAndRefusesAFolder) {
    testing::TempFolder folder;
    std::string reason;
    const std::string out = folder.write("out.csv", "old text that is longer than the new");
    ASSERT_TRUE(write_text_file(out, "a,b\r\n", reason)) << reason;
    EXPECT_EQ(bytes_of(out), "a,b\r\n");
    EXPECT_FALSE(write_text_file(folder.path(""), "x", reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(write_text_file(folder.path("missing/out.csv"), "x", reason));
}

// A class file made in folders of different kinds.
class ClassFileTest : public ::testing::Test {
  protected:
    std::string folder_with_mode(const char* name, mode_t mode) {
        const std::string dir = folder_.path(name);
        ::mkdir(dir.c_str(), 0700);
        ::chmod(dir.c_str(), mode);
        return dir;
    }
    static unsigned mode_of(const std::string& path) {
        struct stat info {};
        ::stat(path.c_str(), &info);
        return info.st_mode & 07777u;
    }
    testing::TempFolder folder_;
};

TEST_F(ClassFileTest, NewFileIsGroupWritableWhateverTheUmask) {
    const mode_t old_umask = ::umask(022);
    const std::string open_dir = folder_with_mode("open", 02775);
    const std::string closed_dir = folder_with_mode("closed", 02770);
    const ClassFileReport open_report = make_class_file(open_dir + "/class.txt");
    const ClassFileReport closed_report = make_class_file(closed_dir + "/class.txt");
    ::umask(old_umask);
    EXPECT_TRUE(open_report.created);
    EXPECT_EQ(mode_of(open_dir + "/class.txt"), 0664u);
    EXPECT_EQ(open_report.mode, 0664u);
    EXPECT_EQ(mode_of(closed_dir + "/class.txt"), 0660u);
    EXPECT_EQ(std::filesystem::file_size(open_dir + "/class.txt"), 0u);
    EXPECT_FALSE(open_report.group.empty());
    const std::string text = report_text(open_dir + "/class.txt", open_report);
    EXPECT_NE(text.find(open_report.group), std::string::npos) << text;
}

TEST_F(ClassFileTest, AFileTheGameMakesInAClassFolderIsTheGroups) {
    const mode_t old_umask = ::umask(022);
    const std::string class_dir = folder_with_mode("class", 02775);
    const std::string own_dir = folder_with_mode("own", 0755);
    const bool made_in_class = touch_file(class_dir + "/cosmolark.txt");
    const bool made_in_own = touch_file(own_dir + "/cosmolark.txt");
    ::umask(old_umask);
    ASSERT_TRUE(made_in_class && made_in_own);
    EXPECT_EQ(mode_of(class_dir + "/cosmolark.txt"), 0664u);
    // Elsewhere the umask decides, as for any file.
    EXPECT_EQ(mode_of(own_dir + "/cosmolark.txt"), 0644u);
    // A file that is there keeps its mode.
    ::chmod((class_dir + "/cosmolark.txt").c_str(), 0600);
    EXPECT_TRUE(touch_file(class_dir + "/cosmolark.txt"));
    EXPECT_EQ(mode_of(class_dir + "/cosmolark.txt"), 0600u);
}

TEST_F(ClassFileTest, AnExistingFileIsCheckedAndLeftAsItIs) {
    const std::string dir = folder_with_mode("class", 02775);
    const std::string file = dir + "/class.txt";
    { std::ofstream(file) << "\"Ann\",\"01-02-2026\",1,0,5\r\n"; }
    ::chmod(file.c_str(), 0644); // as the first pupil's game leaves it with the usual umask
    const ClassFileReport report = make_class_file(file);
    EXPECT_FALSE(report.created);
    EXPECT_FALSE(report.usable);
    ASSERT_FALSE(report.problems.empty());
    EXPECT_NE(report.problems[0].find("chmod g+rw"), std::string::npos) << report.problems[0];
    EXPECT_EQ(mode_of(file), 0644u);
    EXPECT_EQ(bytes_of(file), "\"Ann\",\"01-02-2026\",1,0,5\r\n");

    ::chmod(file.c_str(), 0664);
    for (const std::string& problem : check_class_file(file).problems)
        EXPECT_EQ(problem.find("chmod g+rw"), std::string::npos) << problem;
}

TEST_F(ClassFileTest, RefusesWhatIsNotAPlainFileInAFolderThatIsThere) {
    const std::string dir = folder_with_mode("class", 02775);
    ASSERT_EQ(::symlink("/etc/passwd", (dir + "/link.txt").c_str()), 0);
    const ClassFileReport link = make_class_file(dir + "/link.txt");
    EXPECT_FALSE(link.usable);
    EXPECT_FALSE(link.created);
    ASSERT_FALSE(link.problems.empty());
    EXPECT_NE(link.problems[0].find("symbolic link"), std::string::npos);

    const ClassFileReport missing = make_class_file(folder_.path("nowhere/class.txt"));
    EXPECT_FALSE(missing.usable);
    ASSERT_FALSE(missing.problems.empty());
    EXPECT_NE(missing.problems[0].find("mkdir -p"), std::string::npos);

    const ClassFileReport folder = make_class_file(dir);
    EXPECT_FALSE(folder.usable);
}

// What append_refusal says to another account, asked in a child process that
// runs as nobody (the test runs as root to do that).
std::string refusal_for_nobody(const std::string& path) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe_ends[0]);
        std::string text = "cannot become nobody";
        if (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0)
            text = append_refusal(path);
        (void)!::write(pipe_ends[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(pipe_ends[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe_ends[0]);
    ::waitpid(child, nullptr, 0);
    return text;
}

TEST_F(ClassFileTest, SaysWhyAnotherPupilCannotAddScores) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to ask as another account";
    const std::string dir = folder_with_mode("class", 0755);
    ::chmod(folder_.path("").c_str(), 0755);
    const std::string file = dir + "/class.txt";
    { std::ofstream {file}; }
    struct Case {
        mode_t mode;
        const char* says;
    };
    const Case cases[] = {
        // As the first pupil's game leaves it with the usual umask.
        {0644, "chmod g+rw"},
        // Group-writable, but nobody is not in the owner's group.
        {0664, "is not in that group"},
    };
    for (const Case& c : cases) {
        ::chmod(file.c_str(), c.mode);
        const std::string text = refusal_for_nobody(file);
        EXPECT_NE(text.find(c.says), std::string::npos) << std::oct << c.mode << ": " << text;
    }
    ::chmod(file.c_str(), 0666);
    EXPECT_EQ(refusal_for_nobody(file), "");
    // A missing file in a folder nobody may not write: the teacher makes it.
    EXPECT_NE(refusal_for_nobody(dir + "/new.txt").find("--make-class-file"), std::string::npos);
}

TEST(SignIn, TeacherMenuOpensClassResultsOfThePlayerFileInUse) {
    testing::AppInFolder g;
    g.app.state.player_file = g.folder.path("class.txt");
    std::vector<std::string> opened;
    g.desktop.show_class_results = [&](const std::string& file) { opened.push_back(file); };
    {
        Desktop::EventScope scope {g.desktop};
        g.app.name_form->load();
        g.app.name_form->show();
    }
    {
        Desktop::EventScope scope {g.desktop};
        g.app.name_form->find("class_results_menu")->click();
    }
    EXPECT_EQ(opened, std::vector<std::string> {g.folder.path("class.txt")});
    EXPECT_TRUE(g.app.name_form->loaded());
}

TEST(SignIn, SaysWhyScoresCannotBeSavedWhereTheFileRefusesThem) {
    testing::AppInFolder g;
    // A folder where the player file belongs stands for any file the game cannot open.
    std::filesystem::create_directory(g.folder.path("class.txt"));
    g.app.state.player_file = g.folder.path("class.txt");
    {
        Desktop::EventScope scope {g.desktop};
        ensure_and_scan_players(g.app.state, g.desktop);
        g.app.name_form->load();
        g.app.name_form->show();
    }
    const auto& note = static_cast<const Label&>(*g.app.name_form->find("player_file_note"));
    EXPECT_TRUE(note.visible());
    EXPECT_NE(note.caption().find("Scores cannot be saved"), std::string::npos) << note.caption();
    EXPECT_NE(note.caption().find("a folder has that name"), std::string::npos) << note.caption();
    EXPECT_EQ(g.host.take_messages().size(), 1u);
}

} // namespace
} // namespace cosmo
