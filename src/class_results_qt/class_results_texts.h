/*
 * Gathers the texts that the Class Results window, its pupil view, its export and its printout
 * show, as static functions of ClassResultsTexts. Most are tr() calls under the class's own
 * context; area and rank names go through their own translation contexts instead. Texts that carry
 * figures fill %N placeholders with QString::arg, so a translation can move the figures within its
 * sentence. The column headers for a level are built from level_name, so all headers of one level
 * share its name. Nothing here keeps state; callers ask for a text each time they show it.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>
#include <string_view>

namespace cosmo {

// Every text the Class Results window, its pupil view, its export and its
// printout show, in one place and through one translation context.
class ClassResultsTexts {
    // Q_DECLARE_TR_FUNCTIONS gives this plain class a static tr() that uses the class name as its
    // context, without deriving from QObject.
    Q_DECLARE_TR_FUNCTIONS(ClassResultsTexts)

  public:
    static QString window_title() { return tr("Class Results"); }
    static QString name_filter() { return tr("Name:"); }
    static QString name_filter_hint() { return tr("part of a name"); }
    static QString date_from() { return tr("Games from:"); }
    static QString date_to() { return tr("to:"); }
    static QString area() { return tr("Subject area:"); }
    static QString every_area() { return tr("Every area"); }
    // Uses the game's Subject menu title for the area when there is one, and otherwise a numbered
    // area text.
    static QString area_name(int area);
    // A rank as the score summary names it, in the game's language.
    static QString rank_name(std::string_view rank);
    static QString stale_since() { return tr("Mark pupils not played since:"); }
    static QString export_button() { return tr("Export..."); }
    static QString print_button() { return tr("Print..."); }
    static QString pdf_button() { return tr("Save as PDF..."); }
    static QString page_per_pupil() { return tr("One page per pupil"); }
    static QString details_button() { return tr("Pupil's Games..."); }
    static QString close_button() { return tr("Close"); }

    static QString name_column() { return tr("Name"); }
    static QString games_column() { return tr("Games"); }
    static QString last_played_column() { return tr("Last played"); }
    static QString first_played_column() { return tr("First played"); }
    static QString best_header() { return tr("Best"); }
    static QString average_header() { return tr("Average of last 10"); }
    static QString rank_header() { return tr("Rank"); }
    // -1 is named as the IQ test; any other number becomes a numbered level.
    static QString level_name(int level);
    // The level name is translated first and then placed into this translated frame, e.g. Level 3
    // best.
    static QString best_column(int level) { return tr("%1 best").arg(level_name(level)); }
    static QString average_column(int level) {
        return tr("%1 average of last 10").arg(level_name(level));
    }
    static QString rank_column(int level) { return tr("%1 rank").arg(level_name(level)); }
    static QString not_played_since(const QString& date) {
        return tr("Has not played since %1").arg(date);
    }

    // The game count is qulonglong so large totals are not cut to int; e.g. 12, 30 and 4500 give
    // 12 of 30 pupils shown, 4500 games in the file.
    static QString pupils_shown(int shown, int pupils, qulonglong games) {
        return tr("%1 of %2 pupils shown, %3 games in the file.").arg(shown).arg(pupils).arg(games);
    }
    static QString stale_count(int count, const QString& date) {
        return tr("%1 have not played since %2.").arg(count).arg(date);
    }
    static QString damaged_lines(qulonglong count) {
        // Only a count of exactly one takes the singular sentence; every other count, zero
        // included, takes the plural one.
        return count == 1 ? tr("1 line could not be read.")
                          : tr("%1 lines could not be read.").arg(count);
    }
    static QString cannot_read(const QString& file) {
        return tr("The player file \"%1\" cannot be read. Check that it is there and that you "
                  "may read it.")
            .arg(file);
    }
    static QString file_label(const QString& file) { return tr("Player file: %1").arg(file); }

    static QString export_title() { return tr("Export Class Results"); }
    static QString csv_files() { return tr("CSV files (*.csv)"); }
    static QString pdf_files() { return tr("PDF files (*.pdf)"); }
    static QString exported(const QString& file) {
        return tr("The class results were saved in \"%1\".").arg(file);
    }
    static QString cannot_export(const QString& file, const QString& reason) {
        // The two-string arg fills %1 and %2 in a single pass, so a % inside the file name or the
        // reason is not taken as a placeholder.
        return tr("The class results could not be saved in \"%1\": %2.").arg(file, reason);
    }
    static QString print_title() { return tr("Print Class Results"); }
    static QString printed_on(const QString& date) { return tr("Printed on %1").arg(date); }

    static QString detail_title(const QString& name) { return tr("Games of %1").arg(name); }
    static QString date_column() { return tr("Date"); }
    static QString level_column() { return tr("Level"); }
    static QString area_column() { return tr("Subject area"); }
    static QString score_column() { return tr("Score"); }
    static QString chart_for() { return tr("Progress at:"); }
    static QString chart_choice(int level, int area) {
        // The same single-pass arg keeps a % in the level or area name from being read as a
        // placeholder.
        return tr("%1, %2").arg(level_name(level), area_name(area));
    }
    // The figures fill %1 to %4 in this order: games, best, average, rank.
    static QString area_summary(int games, int best, int average, const QString& rank) {
        return tr("%1 games, best %2, average of the last 10: %3 (%4)")
            .arg(games)
            .arg(best)
            .arg(average)
            .arg(rank);
    }
};

} // namespace cosmo
