#pragma once

#include "class_results/class_records.h"
#include "class_results/pupil_figures.h"

#include <QAbstractTableModel>

#include <memory>
#include <vector>

namespace cosmo {

// The class table: one row per pupil with a game that the filter lets
// through, the pupil's games and last day played, then for every level and
// the IQ test the best score, the average of the last ten and its rank.
// Sorting reads sort_role: numbers as numbers, dates as yyyymmdd, a level
// not played below every score.
class ClassTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    static constexpr int sort_role = Qt::UserRole;
    static constexpr int name_column = 0;
    static constexpr int games_column = 1;
    static constexpr int last_played_column = 2;
    static constexpr int first_level_column = 3;
    static constexpr int columns_per_level = 3;

    explicit ClassTableModel(QObject* parent = nullptr);

    void set_records(std::shared_ptr<const ClassRecords> records);
    const ClassRecords& records() const { return *records_; }
    void set_filter(const GameFilter& filter);
    // Rows of pupils whose last game (of any kind) came before date are
    // marked; 0 marks none.
    void set_stale_before(int date);
    int stale_before() const { return stale_before_; }
    // How many pupils of the table are marked.
    int stale_count() const;

    const PupilGames& pupil(int row) const;
    const PupilRow& figures(int row) const { return rows_[static_cast<std::size_t>(row)].figures; }
    bool is_stale(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    struct Row {
        std::size_t pupil = 0;
        PupilRow figures;
        int last_ever = 0; // the last day of any game, whatever the filter
    };
    QVariant display(const Row& row, int column) const;
    QVariant sort_key(const Row& row, int column) const;
    void rebuild();

    std::shared_ptr<const ClassRecords> records_;
    GameFilter filter_;
    std::vector<Row> rows_;
    int stale_before_ = 0;
};

// A date yyyymmdd as the desktop writes dates, "" for 0.
QString shown_date(int date);

} // namespace cosmo
