// The Class Results window on the offscreen platform: the table's figures
// against the fixture file, sorting, the filters, the marked pupils, a
// pupil's games and chart, the export and the printout as PDF.
// COSMOLARK_KEEP_SHOT=FOLDER keeps screenshots of the window and a pupil's view, and the PDFs.
#include "class_results/results_csv.h"
#include "class_results_qt/class_results_window.h"
#include "class_results_qt/class_table_model.h"
#include "class_results_qt/progress_chart_widget.h"
#include "class_results_qt/pupil_detail.h"
#include "class_results_qt/results_print.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace cosmo {
namespace {

const QString fixture = QStringLiteral(COSMOLARK_TEST_FIXTURES "/class_results.txt");

// Reads through shown(), the sorted and filtered view, so a row number means a display row, not a
// source row.
QString cell(const ClassResultsWindow& w, int row, int column) {
    return w.shown().index(row, column).data().toString();
}

// Returns -1 when no header matches, which is why callers assert that the column is not negative.
int column_of(const ClassResultsWindow& w, const QString& header) {
    for (int c = 0; c < w.shown().columnCount(); ++c)
        if (w.shown().headerData(c, Qt::Horizontal).toString() == header) return c;
    return -1;
}

QStringList names(const ClassResultsWindow& w) {
    QStringList out;
    for (int r = 0; r < w.shown().rowCount(); ++r)
        out << cell(w, r, ClassTableModel::name_column);
    return out;
}

// Does nothing unless COSMOLARK_KEEP_SHOT is set. Otherwise it saves a grab of the widget under
// the given file name in that folder.
void keep_shot(QWidget& widget, const char* name) {
    const QByteArray keep = qgetenv("COSMOLARK_KEEP_SHOT");
    if (keep.isEmpty()) return;
    widget.grab().save(QDir(QString::fromLocal8Bit(keep)).filePath(QLatin1String(name)));
}

TEST(ClassResultsWindow, TableShowsTheSummarysFiguresSortedByName) {
    ClassResultsWindow w(fixture);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Class Results"));
    // "ann lee" sorts after the capitalised names and is a pupil apart from "Ann Lee", so this
    // name order does not ignore case.
    EXPECT_EQ(names(w), (QStringList {"Ann Lee", "Bob", "Lee, Ann",
                                      QString::fromUtf8("Zo\xC3\xAB \xC3\x98"
                                                        "degaard"),
                                      "ann lee"}));
    struct Case {
        int row;
        const char* header;
        const char* shown;
    };
    // An empty expected string means a level that was not played.
    const Case cases[] = {
        {0, "Games", "14"},
        {0, "Level 3 best", "130"},
        {0, "Level 3 average of last 10", "114"},
        {0, "Level 3 rank", "Scientist"},
        {0, "IQ test average of last 10", "92"},
        {0, "IQ test rank", "Rocket Scientist"},
        {0, "Level 1 best", ""},
        {1, "Level 3 rank", "Advanced Learner"},
        {3, "Level 7 rank", "Einstein"},
    };
    for (const Case& c : cases) {
        const int column = column_of(w, QLatin1String(c.header));
        ASSERT_GE(column, 0) << c.header;
        EXPECT_EQ(cell(w, c.row, column), QLatin1String(c.shown)) << c.row << " " << c.header;
    }
    // The status counts the fixture's three unreadable lines.
    EXPECT_TRUE(w.status().text().contains(QStringLiteral("3 lines could not be read.")))
        << w.status().text().toStdString();
    keep_shot(w, "class_results.png");
}

TEST(ClassResultsWindow, SortsByNumbersNotByText) {
    ClassResultsWindow w(fixture);
    // Sorting by games descending puts Ann Lee, with 14 games, first.
    w.table().sortByColumn(ClassTableModel::games_column, Qt::DescendingOrder);
    EXPECT_EQ(cell(w, 0, ClassTableModel::name_column), QStringLiteral("Ann Lee")); // 14 games
    // A level not played sorts below every score, however low.
    const int level7 = column_of(w, QStringLiteral("Level 7 best"));
    w.table().sortByColumn(level7, Qt::DescendingOrder);
    EXPECT_EQ(cell(w, 0, level7), QStringLiteral("124"));
    // Only one pupil has a level 7 score, so the second row is already empty.
    EXPECT_EQ(cell(w, 1, level7), QString());
    w.table().sortByColumn(ClassTableModel::last_played_column, Qt::AscendingOrder);
    EXPECT_EQ(cell(w, 0, ClassTableModel::name_column), QStringLiteral("Lee, Ann"));
}

TEST(ClassResultsWindow, FiltersByNameAreaAndDays) {
    ClassResultsWindow w(fixture);
    // The name filter matches "ann" anywhere in the name and in any case.
    w.name_filter().setText(QStringLiteral("ann"));
    EXPECT_EQ(names(w), (QStringList {"Ann Lee", "Lee, Ann", "ann lee"}));
    w.name_filter().clear();

    // The area is chosen by its item data, 2, not by its position in the list.
    w.area_choice().setCurrentIndex(w.area_choice().findData(2));
    EXPECT_EQ(names(w), (QStringList {"Lee, Ann", QString::fromUtf8("Zo\xC3\xAB \xC3\x98"
                                                                    "degaard")}));
    // Returning to the first entry restores the pupils that the area filter had hidden.
    w.area_choice().setCurrentIndex(0);

    w.from_date().setDate(QDate(2026, 12, 1));
    w.from_check().setChecked(true);
    w.to_date().setDate(QDate(2026, 12, 4));
    w.to_check().setChecked(true);
    EXPECT_EQ(names(w), (QStringList {"Ann Lee", QString::fromUtf8("Zo\xC3\xAB \xC3\x98"
                                                                   "degaard")}));
    // Within the dates Ann Lee's level 3 average is 104 instead of 114, so the figures are
    // recomputed from the games inside the range.
    EXPECT_EQ(cell(w, 0, column_of(w, QStringLiteral("Level 3 average of last 10"))),
              QStringLiteral("104"));
    // Two of the five pupils remain after the date filter.
    EXPECT_TRUE(w.status().text().contains(QStringLiteral("2 of 5 pupils shown")));
}

TEST(ClassResultsWindow, MarksPupilsNotPlayedSinceADay) {
    ClassResultsWindow w(fixture);
    w.stale_date().setDate(QDate(2026, 12, 6));
    w.stale_check().setChecked(true);
    QStringList marked;
    // A marked row carries a background on column 0, and an unmarked row returns an invalid
    // variant.
    for (int r = 0; r < w.shown().rowCount(); ++r)
        if (w.shown().index(r, 0).data(Qt::BackgroundRole).isValid())
            marked << cell(w, r, ClassTableModel::name_column);
    // Bob's last readable day is 12-05; the game with the unreadable date does not help.
    EXPECT_EQ(marked, (QStringList {"Bob", "Lee, Ann",
                                    QString::fromUtf8("Zo\xC3\xAB \xC3\x98"
                                                      "degaard")}));
    EXPECT_TRUE(w.status().text().contains(QStringLiteral("3 have not played since 2026-12-06.")));
    keep_shot(w, "class_results_marked.png");
    w.stale_check().setChecked(false);
    // Unticking the check box clears the marks, and row 1, Bob in name order, loses its
    // background.
    EXPECT_FALSE(w.shown().index(1, 0).data(Qt::BackgroundRole).isValid());
}

TEST(ClassResultsWindow, PupilViewHasEveryGameAndTheChartOfTheLastArea) {
    ClassResultsWindow w(fixture);
    w.show();
    // The cast checks that the window opened for row 0 is a PupilDetail.
    auto* detail = dynamic_cast<PupilDetail*>(w.open_pupil(0));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->windowTitle(), QStringLiteral("Games of Ann Lee"));
    // Fourteen rows, one per game, matching the table's Games figure.
    ASSERT_EQ(detail->games()->rowCount(), 14);
    EXPECT_EQ(detail->games()->item(0, 3)->text(), QStringLiteral("60"));
    // The last row is the IQ test, which is the last game played.
    EXPECT_EQ(detail->games()->item(13, 1)->text(), QStringLiteral("IQ test"));
    // The last game was the IQ test, so its chart comes first.
    EXPECT_EQ(detail->chart()->chart().scores, (std::vector<int> {85, 98}));
    detail->area_choice()->setCurrentIndex(1);
    EXPECT_EQ(detail->chart()->chart().scores.size(), 12u);
    // 1335 / 12 is 111.25, which is shown as 111.
    EXPECT_EQ(detail->chart()->chart().average, 111); // 1335 / 12, as the summary's chart has it
    keep_shot(*detail, "pupil_detail.png");
    detail->close();
}

TEST(ClassResultsWindow, ExportsTheSameBytesAsTheCommandLineAndPrintsToPdf) {
    QTemporaryDir dir;
    ClassResultsWindow w(fixture);
    QString reason;
    // On failure export_to fills reason, which the assertion prints.
    ASSERT_TRUE(w.export_to(dir.filePath(QStringLiteral("out.csv")), reason))
        << reason.toStdString();
    QFile written(dir.filePath(QStringLiteral("out.csv")));
    QFile expected(QStringLiteral(COSMOLARK_TEST_FIXTURES "/class_results_expected.csv"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    // The export must match the expected CSV byte for byte.
    EXPECT_EQ(written.readAll(), expected.readAll());
    // Exporting to a directory's path must fail.
    EXPECT_FALSE(w.export_to(dir.path(), reason));

    for (bool per_pupil : {false, true}) {
        w.page_per_pupil().setChecked(per_pupil);
        const QString pdf =
            dir.filePath(per_pupil ? QStringLiteral("pupils.pdf") : QStringLiteral("table.pdf"));
        w.save_pdf(pdf);
        const QByteArray keep = qgetenv("COSMOLARK_KEEP_SHOT");
        if (!keep.isEmpty())
            QFile::copy(pdf,
                        QDir(QString::fromLocal8Bit(keep)).filePath(QFileInfo(pdf).fileName()));
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF"));
        // One page for the table, one for each of the five pupils.
        EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                      bytes.count("/Type /Page>") + bytes.count("/Type /Page "),
                  per_pupil ? 5 : 1)
            << per_pupil;
    }
}

TEST(ClassResultsWindow, PrintoutHoldsTheShownPupilsFigures) {
    ClassResultsWindow w(fixture);
    w.name_filter().setText(QStringLiteral("lee"));
    std::vector<int> rows;
    for (int r = 0; r < w.shown().rowCount(); ++r)
        rows.push_back(w.shown().mapToSource(w.shown().index(r, 0)).row());
    QTextDocument table;
    fill_results_document(table, w.model(), {rows, false, fixture});
    const QString text = table.toPlainText();
    // Ann Lee's level 3: best / average, then the rank on a line of its own.
    EXPECT_TRUE(text.contains(QStringLiteral("130 / 114\nScientist"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("<br>")));
    EXPECT_TRUE(text.contains(QStringLiteral("Lee, Ann")));
    // The "lee" filter leaves Bob out of the printout.
    EXPECT_FALSE(text.contains(QStringLiteral("Bob")));

    QTextDocument pages;
    fill_results_document(pages, w.model(), {rows, true, fixture});
    EXPECT_TRUE(pages.toPlainText().contains(QStringLiteral("Rocket Scientist")));
}

TEST(ClassResultsWindow, AFileThatCannotBeReadIsSaidSo) {
    ClassResultsWindow w(QStringLiteral("/no/such/folder/cosmolark.txt"));
    // A path that cannot be read leaves the table empty, and the status says so.
    EXPECT_EQ(w.shown().rowCount(), 0);
    EXPECT_TRUE(w.status().text().contains(QStringLiteral("cannot be read")));
}

} // namespace
} // namespace cosmo
