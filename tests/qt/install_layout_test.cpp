// Where the game finds its content and keeps its player file, and what its command line says.
#include "platform/qt/command_line.h"
#include "platform/qt/install_layout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cosmo {
namespace {

// A folder tree with a program folder and, as a case asks, a content folder beside the program
// and / or an installed one in the installed content folder.
struct Tree {
    QTemporaryDir root;
    QString program() const { return root.filePath("prefix/bin"); }
    QString beside() const { return root.filePath("prefix/bin/content"); }
    QString installed() const {
        return QDir::cleanPath(QDir(program()).filePath(installed_content_relative_path()));
    }
    void add_content(const QString& folder) const {
        QDir().mkpath(folder);
        QFile catalogue(QDir(folder).filePath("solar4z_numb.txt"));
        ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly));
    }
    Tree() { QDir().mkpath(program()); }
};

TEST(InstallLayout, ContentBesideTheProgramKeepsThePlayerFileThere) {
    Tree tree;
    tree.add_content(tree.beside());
    tree.add_content(tree.installed()); // a build folder inside a prefix still counts as portable
    const auto layout = find_install_layout(tree.program(), {}, "/", "/home/kid/.local/share/x");
    ASSERT_TRUE(layout);
    EXPECT_FALSE(layout->installed);
    EXPECT_EQ(layout->content_folder, tree.beside());
    EXPECT_EQ(layout->player_file, tree.beside() + "/cosmolark.txt");
}

TEST(InstallLayout, InstalledContentPutsThePlayerFileInTheUsersFolder) {
    Tree tree;
    tree.add_content(tree.installed());
    const auto layout = find_install_layout(tree.program(), {}, "/", "/home/kid/.local/share/x");
    ASSERT_TRUE(layout);
    EXPECT_TRUE(layout->installed);
    EXPECT_EQ(layout->content_folder, tree.installed());
    EXPECT_EQ(layout->player_file, "/home/kid/.local/share/x/cosmolark.txt");
}

TEST(InstallLayout, AFolderWithoutTheCatalogueIsNoContent) {
    Tree tree;
    QDir().mkpath(tree.beside());
    EXPECT_FALSE(find_install_layout(tree.program(), {}, "/", "/home/kid"));
}

TEST(InstallLayout, AChosenPlayerFileWinsAndIsMadeAbsolute) {
    Tree tree;
    tree.add_content(tree.installed());
    struct Case {
        QString choice;
        QString expected;
    };
    const Case cases[] = {
        {"/srv/class/scores.txt", "/srv/class/scores.txt"},
        {"class/../scores.txt", "/home/teacher/scores.txt"},
    };
    for (const Case& c : cases) {
        const auto layout = find_install_layout(tree.program(), c.choice, "/home/teacher", "/x");
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->player_file, c.expected) << c.choice.toStdString();
    }
}

// The XDG rule: XDG_DATA_HOME only when absolute, then HOME, then the account's home; never a
// relative folder, which would put scores wherever the game happens to run (its content).
TEST(UserDataFolder, FollowsTheXdgRuleAndNeverAcceptsARelativeFolder) {
    const QString id = QStringLiteral(COSMOLARK_APP_ID);
    struct Case {
        const char* xdg_data_home;
        const char* home;
        const char* account_home;
        QString expected;
    };
    const Case cases[] = {
        {"/data/kid", "/home/kid", "/home/kid", "/data/kid/" + id},
        {"", "/home/kid", "/home/other", "/home/kid/.local/share/" + id},
        {"share", "/home/kid", "", "/home/kid/.local/share/" + id},
        {"", "", "/home/kid", "/home/kid/.local/share/" + id},
        {"./x", "relative", "/var/lib/kid", "/var/lib/kid/.local/share/" + id},
        {"", "", "", ""},
        {"x", "y", "z", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(user_data_folder(c.xdg_data_home, c.home, c.account_home), c.expected)
            << c.xdg_data_home << " | " << c.home << " | " << c.account_home;
}

TEST(InstallLayout, NoPlaceForScoresIsSaidNeverGuessed) {
    Tree tree;
    tree.add_content(tree.installed());
    // No data folder at all.
    auto layout = find_install_layout(tree.program(), {}, "/", "");
    ASSERT_TRUE(layout);
    EXPECT_TRUE(layout->player_file.isEmpty());
    EXPECT_TRUE(layout->player_file_problem.contains("HOME"));
    // A chosen file inside the installed content is refused too.
    layout = find_install_layout(tree.program(), tree.installed() + "/scores.txt", "/", "/x");
    ASSERT_TRUE(layout);
    EXPECT_TRUE(layout->player_file.isEmpty());
    EXPECT_FALSE(layout->player_file_problem.isEmpty());
    // A chosen file wins over a missing data folder.
    layout = find_install_layout(tree.program(), "/srv/class/scores.txt", "/", "");
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->player_file, "/srv/class/scores.txt");
    EXPECT_TRUE(layout->player_file_problem.isEmpty());
}

TEST(CommandLine, ReadsTheGamesOptionsAndLeavesQtsOwn) {
    struct Case {
        QStringList args;
        bool help, version, original_size;
        QString player_file;
        bool error;
    };
    const Case cases[] = {
        {{}, false, false, false, {}, false},
        {{"--help"}, true, false, false, {}, false},
        {{"-h"}, true, false, false, {}, false},
        {{"--version"}, false, true, false, {}, false},
        {{"--player-file", "a b.txt"}, false, false, false, "a b.txt", false},
        {{"--player-file=x.txt"}, false, false, false, "x.txt", false},
        {{"-platform", "offscreen", "--player-file", "x"}, false, false, false, "x", false},
        {{"--player-file"}, false, false, false, {}, true},
        {{"--player-file="}, false, false, false, {}, true},
        {{"--original-size"}, false, false, true, {}, false},
        {{"--fullscreen-please"}, false, false, false, {}, true},
    };
    for (const Case& c : cases) {
        const CommandLine line = read_command_line(c.args);
        const std::string what = c.args.join(' ').toStdString();
        EXPECT_EQ(line.help, c.help) << what;
        EXPECT_EQ(line.version, c.version) << what;
        EXPECT_EQ(line.original_size, c.original_size) << what;
        EXPECT_EQ(line.player_file, c.player_file) << what;
        EXPECT_EQ(!line.error.isEmpty(), c.error) << what;
    }
}

TEST(CommandLine, ReadsTheTeachersTasks) {
    struct Case {
        QStringList args;
        QString make_class_file;
        bool class_results;
        QString class_results_file;
        QString export_results;
        QString player_file;
        bool error;
    };
    const Case cases[] = {
        {{"--make-class-file", "/srv/c/class.txt"}, "/srv/c/class.txt", false, {}, {}, {}, false},
        {{"--make-class-file"}, {}, false, {}, {}, {}, true},
        // The file of --class-results is optional: an option after it is not its file.
        {{"--class-results"}, {}, true, {}, {}, {}, false},
        {{"--class-results", "c.txt"}, {}, true, "c.txt", {}, {}, false},
        {{"--class-results", "--player-file", "p.txt"}, {}, true, {}, {}, "p.txt", false},
        {{"--class-results=c.txt"}, {}, true, "c.txt", {}, {}, false},
        {{"--player-file", "p.txt", "--export-results", "out.csv"},
         {},
         false,
         {},
         "out.csv",
         "p.txt",
         false},
        {{"--export-results=out.csv"}, {}, false, {}, "out.csv", {}, false},
        {{"--export-results"}, {}, false, {}, {}, {}, true},
        {{"--export-results="}, {}, false, {}, {}, {}, true},
    };
    for (const Case& c : cases) {
        const CommandLine line = read_command_line(c.args);
        const std::string what = c.args.join(' ').toStdString();
        EXPECT_EQ(line.make_class_file, c.make_class_file) << what;
        EXPECT_EQ(line.class_results, c.class_results) << what;
        EXPECT_EQ(line.class_results_file, c.class_results_file) << what;
        EXPECT_EQ(line.export_results, c.export_results) << what;
        EXPECT_EQ(line.player_file, c.player_file) << what;
        EXPECT_EQ(!line.error.isEmpty(), c.error) << what;
    }
}

TEST(CommandLine, HelpSaysWhereScoresAreKeptAndHowToSetUpAClass) {
    const QString help = command_line_help("/home/kid/scores.txt");
    EXPECT_TRUE(help.contains("/home/kid/scores.txt"));
    for (const char* part : {"--make-class-file FILE", "--class-results [FILE]",
                             "--export-results OUT.csv", "chmod 2770", "--player-file"})
        EXPECT_TRUE(help.contains(QLatin1String(part))) << part;
}

} // namespace
} // namespace cosmo
