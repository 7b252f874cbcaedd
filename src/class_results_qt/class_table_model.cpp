/*
 * Serves the class table to Qt views. There is one row per pupil with at least one game passing
 * the filter: the name, the game count and the last played date, then one group of columns for
 * each entry of shown_levels. rebuild recomputes every row from the shared records and the current
 * GameFilter inside a model reset, so set_records and set_filter are the calls that change the
 * rows. set_stale_before only repaints. data answers the display, sort, alignment, stale-look and
 * tooltip roles from the cached rows, and sort_key gives numeric keys so the proxy does not sort
 * figures as text.
 */
#include "class_results_qt/class_table_model.h"

#include "class_results_qt/class_results_texts.h"

#include <QBrush>
#include <QColor>
#include <QDate>
#include <QFont>
#include <QLocale>

#include <algorithm>
#include <climits>

namespace cosmo {

// A date shows in the user's short locale format; 0 or less shows empty, and a number that is no
// real day, e.g. 20240231, falls back to iso_date.
QString shown_date(int date) {
    if (date <= 0) return {};
    // yyyymmdd is split by division, e.g. 20240309 gives 2024, 3 and 9.
    const QDate day(date / 10000, date / 100 % 100, date % 100);
    if (!day.isValid()) return QString::fromStdString(iso_date(date));
    return QLocale().toString(day, QLocale::ShortFormat);
}

ClassTableModel::ClassTableModel(QObject* parent)
    : QAbstractTableModel(parent), records_ {std::make_shared<ClassRecords>()} {}

void ClassTableModel::set_records(std::shared_ptr<const ClassRecords> records) {
    // A null pointer is replaced by empty records, so records_ always points to something.
    records_ = records ? std::move(records) : std::make_shared<ClassRecords>();
    rebuild();
}

void ClassTableModel::set_filter(const GameFilter& filter) {
    filter_ = filter;
    rebuild();
}

void ClassTableModel::rebuild() {
    beginResetModel();
    rows_.clear();
    rows_.reserve(records_->pupils.size());
    for (std::size_t i = 0; i < records_->pupils.size(); ++i) {
        const PupilGames& pupil = records_->pupils[i];
        // pupil holds the index into records_->pupils, so a row can still find its pupil's name
        // and games after other pupils are skipped.
        Row row {i, pupil_row(pupil, filter_), 0};
        // Pupils with no game passing the filter are left out of the table.
        if (row.figures.games == 0) continue;
        // last_ever looks at every game, not only the filtered ones, so the stale mark follows the
        // pupil's real last game whatever dates are shown.
        for (const ClassGame& game : pupil.games)
            row.last_ever = std::max(row.last_ever, game.date);
        rows_.push_back(std::move(row));
    }
    endResetModel();
}

void ClassTableModel::set_stale_before(int date) {
    if (date == stale_before_) return;
    stale_before_ = date;
    // Only the look of the cells changes, so a dataChanged over the whole table repaints it
    // without a reset and keeps the selection.
    if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

bool ClassTableModel::is_stale(int row) const {
    // A row is stale when its last game is before the cutoff; e.g. cutoff 20240301 marks a pupil
    // last seen on 20240229, and a pupil with no dated game (last_ever 0) is marked too.
    return stale_before_ > 0 && rows_[static_cast<std::size_t>(row)].last_ever < stale_before_;
}

int ClassTableModel::stale_count() const {
    int count = 0;
    for (int r = 0; r < rowCount(); ++r)
        count += is_stale(r) ? 1 : 0;
    return count;
}

const PupilGames& ClassTableModel::pupil(int row) const {
    return records_->pupils[rows_[static_cast<std::size_t>(row)].pupil];
}

int ClassTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent has no rows or columns.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ClassTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid()
               ? 0
               : first_level_column + static_cast<int>(shown_levels.size()) * columns_per_level;
}

QVariant ClassTableModel::display(const Row& row, int column) const {
    switch (column) {
    case name_column:
        return QString::fromStdString(records_->pupils[row.pupil].name);
    case games_column:
        return row.figures.games;
    case last_played_column:
        return shown_date(row.figures.last_played);
    default:
        break;
    }
    // Level columns come in groups; e.g. column first_level_column + 2 * columns_per_level + 1 is
    // the average of the third entry of shown_levels.
    const int level = (column - first_level_column) / columns_per_level;
    const LevelFigures& f = row.figures.levels[static_cast<std::size_t>(level)];
    // Every cell of a level the pupil has not played is left empty.
    if (f.games == 0) return {};
    switch ((column - first_level_column) % columns_per_level) {
    case 0:
        return f.best;
    case 1:
        return f.average_last_10;
    default:
        return ClassResultsTexts::rank_name(f.rank_name);
    }
}

QVariant ClassTableModel::sort_key(const Row& row, int column) const {
    // The name sorts by its text and the game count by its number.
    if (column == name_column || column == games_column) return display(row, column);
    if (column == last_played_column) return row.figures.last_played;
    const int level = (column - first_level_column) / columns_per_level;
    const LevelFigures& f = row.figures.levels[static_cast<std::size_t>(level)];
    // INT_MIN puts unplayed levels below every score in an ascending sort.
    if (f.games == 0) return INT_MIN;
    // Ranks follow the average they come from.
    return (column - first_level_column) % columns_per_level == 0 ? f.best : f.average_last_10;
}

QVariant ClassTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return display(row, index.column());
    case sort_role:
        return sort_key(row, index.column());
    case Qt::TextAlignmentRole:
        // Names and rank texts keep the default alignment; numbers and dates are aligned right.
        if (index.column() == name_column ||
            (index.column() >= first_level_column &&
             (index.column() - first_level_column) % columns_per_level == columns_per_level - 1))
            return {};
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::BackgroundRole:
        // Stale rows get a fixed background together with a fixed text colour below, so their text
        // stays readable on that background.
        if (is_stale(index.row())) return QBrush(QColor(255, 226, 160));
        return {};
    case Qt::ForegroundRole:
        if (is_stale(index.row())) return QBrush(QColor(0, 0, 0));
        return {};
    case Qt::FontRole:
        // Of a stale row, only the name cell turns italic.
        if (is_stale(index.row()) && index.column() == name_column) {
            QFont font;
            font.setItalic(true);
            return font;
        }
        return {};
    case Qt::ToolTipRole:
        if (is_stale(index.row()))
            return ClassResultsTexts::not_played_since(shown_date(row.last_ever));
        return {};
    default:
        return {};
    }
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal headers are given, and only their display text.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case name_column:
        return ClassResultsTexts::name_column();
    case games_column:
        return ClassResultsTexts::games_column();
    case last_played_column:
        return ClassResultsTexts::last_played_column();
    default:
        break;
    }
    // The section maps to its entry in shown_levels, so each header names a numbered level or the
    // IQ test.
    const int level =
        shown_levels[static_cast<std::size_t>((section - first_level_column) / columns_per_level)];
    switch ((section - first_level_column) % columns_per_level) {
    case 0:
        return ClassResultsTexts::best_column(level);
    case 1:
        return ClassResultsTexts::average_column(level);
    default:
        return ClassResultsTexts::rank_column(level);
    }
}

} // namespace cosmo
