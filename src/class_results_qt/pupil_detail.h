#pragma once

#include "class_results/class_records.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QTableWidget;

namespace cosmo {

class ProgressChartWidget;

// One pupil's games: the progress chart of a level and area the pupil played
// (the one played most recently first), its figures, and every game in file
// order.
class PupilDetail : public QDialog {
    Q_OBJECT

  public:
    PupilDetail(const PupilGames& pupil, QWidget* parent = nullptr);

    QComboBox* area_choice() const { return area_choice_; }
    QTableWidget* games() const { return games_; }
    ProgressChartWidget* chart() const { return chart_; }

  private:
    void show_area(int choice);

    PupilGames pupil_;
    QComboBox* area_choice_ = nullptr;
    QLabel* area_figures_ = nullptr;
    ProgressChartWidget* chart_ = nullptr;
    QTableWidget* games_ = nullptr;
};

} // namespace cosmo
