/*
 * Shows one pupil's games in a dialog built from its own copy of them. The combo box lists each
 * level and area from area_figures, keeping the level as its item data and the area under
 * area_role. Choosing an entry runs show_area, which gathers that pair's scores in file order,
 * sets the figures line and gives the chart a new ProgressChart. Below a splitter sits a read-only
 * table with one row per game.
 */
#include "class_results_qt/pupil_detail.h"

#include "class_results/pupil_figures.h"
#include "class_results_qt/class_results_texts.h"
#include "class_results_qt/class_table_model.h"
#include "class_results_qt/progress_chart_widget.h"
#include "records/ranks.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace cosmo {

namespace {

// addItem keeps the level under Qt::UserRole, so the area needs a role of its own beside it.
constexpr int area_role = Qt::UserRole + 1;

// The value is kept as a number, not as text, and set to the right like the other number columns.
QTableWidgetItem* number_item(int value) {
    auto* item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

PupilDetail::PupilDetail(const PupilGames& pupil, QWidget* parent)
    : QDialog(parent), pupil_ {pupil} {
    using T = ClassResultsTexts;
    setWindowTitle(T::detail_title(QString::fromStdString(pupil_.name)));
    setObjectName(QStringLiteral("pupil_detail"));

    area_choice_ = new QComboBox;
    area_choice_->setObjectName(QStringLiteral("chart_area"));
    // Each entry's text comes from chart_choice; the level and area are stored on the item, so
    // show_area reads them back by index and not from the text.
    const std::vector<AreaFigures> areas = area_figures(pupil_);
    for (const AreaFigures& f : areas) {
        area_choice_->addItem(T::chart_choice(f.level, f.area), f.level);
        area_choice_->setItemData(area_choice_->count() - 1, f.area, area_role);
    }
    area_figures_ = new QLabel;
    chart_ = new ProgressChartWidget;

    // Rows are made up front, one per game in file order; the four columns are date, level, area
    // and score.
    games_ = new QTableWidget(static_cast<int>(pupil_.games.size()), 4);
    games_->setObjectName(QStringLiteral("pupil_games"));
    games_->setHorizontalHeaderLabels(
        {T::date_column(), T::level_column(), T::area_column(), T::score_column()});
    // The table is only for reading: no editing, and a click selects the whole game.
    games_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    games_->setSelectionBehavior(QAbstractItemView::SelectRows);
    games_->horizontalHeader()->setStretchLastSection(true);
    for (std::size_t i = 0; i < pupil_.games.size(); ++i) {
        const ClassGame& g = pupil_.games[i];
        const int r = static_cast<int>(i);
        games_->setItem(r, 0, new QTableWidgetItem(shown_date(g.date)));
        games_->setItem(r, 1, new QTableWidgetItem(T::level_name(g.level)));
        games_->setItem(r, 2, new QTableWidgetItem(T::area_name(g.area)));
        games_->setItem(r, 3, number_item(g.score));
    }
    games_->resizeColumnsToContents();

    auto* choice_row = new QHBoxLayout;
    auto* choice_label = new QLabel(T::chart_for());
    choice_label->setBuddy(area_choice_);
    choice_row->addWidget(choice_label);
    choice_row->addWidget(area_choice_, 1);

    auto* chart_part = new QWidget;
    auto* chart_layout = new QVBoxLayout(chart_part);
    chart_layout->setContentsMargins(0, 0, 0, 0);
    chart_layout->addLayout(choice_row);
    chart_layout->addWidget(area_figures_);
    chart_layout->addWidget(chart_, 1);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(chart_part);
    splitter->addWidget(games_);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);

    // The signal is connected before the start index is set, so choosing the start entry draws its
    // chart.
    connect(area_choice_, &QComboBox::currentIndexChanged, this, &PupilDetail::show_area);
    // The level and area of the last game come first.
    int start = 0;
    // start keeps the last entry whose level and area match the last game; with no games it stays
    // 0.
    if (!pupil_.games.empty()) {
        const ClassGame& last = pupil_.games.back();
        for (int i = 0; i < area_choice_->count(); ++i)
            if (area_choice_->itemData(i).toInt() == last.level &&
                area_choice_->itemData(i, area_role).toInt() == last.area)
                start = i;
    }
    area_choice_->setCurrentIndex(start);
    // Adding the first item already made index 0 current, so setCurrentIndex(0) emits no change;
    // this call draws the chart in that case too. For any other start show_area simply runs twice.
    show_area(start);
    resize(640, 600);
}

void PupilDetail::show_area(int choice) {
    // The combo box reports -1 when nothing is chosen.
    if (choice < 0) return;
    const int level = area_choice_->itemData(choice).toInt();
    const int area = area_choice_->itemData(choice, area_role).toInt();
    std::vector<int> scores;
    // Only games of the chosen level and area feed the chart, in file order, so the chart runs
    // from the oldest game to the newest.
    for (const ClassGame& g : pupil_.games)
        if (g.level == level && g.area == area) scores.push_back(g.score);
    // The figures are worked out again from all the games on each choice and matched by level and
    // area.
    for (const AreaFigures& f : area_figures(pupil_))
        if (f.level == level && f.area == area)
            area_figures_->setText(ClassResultsTexts::area_summary(
                f.games, f.best, f.average_last_10, ClassResultsTexts::rank_name(f.rank_name)));
    // The chart's scale comes from the level, so areas of one level share a scale.
    chart_->set_chart(progress_chart(std::move(scores), scale_for_level(level)));
}

} // namespace cosmo
