/*
 * Exposes a chart control to screen readers as a read-only table with one row per point and two
 * columns, the game's number and its score. ChartAccessible keeps only a guarded canvas pointer
 * and the control's name and index, and looks the chart up again on every query. Once the canvas
 * is gone or detached, or the control is missing, hidden or not a chart, the table reports no
 * rows, empty text and an invalid state. Cells are made lazily by cellAt, registered with
 * QAccessible and cached by (row, column), and each asks its table for the chart, window and
 * geometry.
 */
#include "platform/qt/chart_accessible.h"

#include "platform/chart.h"
#include "platform/form.h"
#include "platform/qt/canvas.h"
#include "platform/qt/form_geometry.h"
#include "platform/qt/qt_text.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <map>
#include <utility>

namespace cosmo {

namespace {

// Only marked for translation here; columnDescription translates them at query time in the same
// "ChartTable" context, indexed by column number.
const char* const column_names[] = {QT_TRANSLATE_NOOP("ChartTable", "Game"),
                                    QT_TRANSLATE_NOOP("ChartTable", "Score")};

// Declared ahead because each cell keeps a pointer to its table and asks it for the chart, the
// window and the table's screen rectangle.
class ChartAccessible;

// One cell of the table: a game's number or its score.
class ChartCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    ChartCellAccessible(ChartAccessible* table, int row, int column)
        : table_ {table}, row_ {row}, column_ {column} {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.invalid = !isValid();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

  private:
    ChartAccessible* table_;
    int row_;
    int column_;
};

class ChartAccessible : public QAccessibleInterface, public QAccessibleTableInterface {
  public:
    // name and index identify the control on the canvas's form; chart() searches for them again on
    // each call instead of keeping a pointer to the control.
    ChartAccessible(Canvas* canvas, std::string name, int index)
        : canvas_ {canvas}, name_ {std::move(name)}, index_ {index} {}
    // Each cached cell was registered with QAccessible, so it is removed through its id, which
    // also deletes the cell object.
    ~ChartAccessible() override {
        for (const auto& [key, id] : cells_)
            QAccessible::deleteAccessibleInterface(id);
    }

    const Chart* chart() const {
        // The QPointer becomes null when the canvas is destroyed; a detached canvas is treated the
        // same way, so its form is never consulted.
        if (!canvas_ || canvas_->detached()) return nullptr;
        const Control* c = canvas_->form().find(name_, index_);
        return c && c->kind() == ControlKind::chart && c->visible() ? static_cast<const Chart*>(c)
                                                                    : nullptr;
    }
    Canvas* canvas() const { return canvas_.data(); }

    bool isValid() const override { return !canvas_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return canvas_ ? canvas_->window()->windowHandle() : nullptr;
    }
    // x and y are screen coordinates, like rect(); asking child(i) for each index creates and
    // caches every cell the first time a hit test runs.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) return c;
        return nullptr;
    }
    QAccessibleInterface* parent() const override {
        return canvas_ ? QAccessible::queryAccessibleInterface(canvas_.data()) : nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // Children run row by row, two per row: index 5 is row 2, column 1, the score of the third
        // game. indexOfChild reverses this as row * 2 + column.
        return cellAt(index / 2, index % 2);
    }
    int childCount() const override { return rowCount() * columnCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [key, id] : cells_)
            if (QAccessible::accessibleInterface(id) == child) return key.first * 2 + key.second;
        return -1;
    }
    // Name is a fixed translated word; Description reads, for two bands and a level, for example
    // "Bands: Low from 0 to 59, High from 60 to 100. Average 72." Other text kinds are empty, as
    // is everything while chart() is null.
    QString text(QAccessible::Text t) const override {
        const Chart* c = chart();
        if (!c) return {};
        if (t == QAccessible::Name) return QCoreApplication::translate("ChartTable", "Scores");
        if (t != QAccessible::Description) return {};
        // The bands the points lie over, from the lowest, and the level line.
        QStringList parts;
        for (const ChartBand& band : c->bands())
            parts << QCoreApplication::translate("ChartTable", "%1 from %2 to %3")
                         .arg(to_qstring(band.name))
                         .arg(band.low)
                         .arg(band.high);
        QString out = QCoreApplication::translate("ChartTable", "Bands: %1.")
                          .arg(parts.join(QStringLiteral(", ")));
        if (c->has_level())
            out += QCoreApplication::translate("ChartTable", " Average %1.").arg(c->level());
        return out;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const Chart* c = chart();
        if (!c || !canvas_) return {};
        // control_rect is in form coordinates; the stage maps it to the canvas view, and
        // mapToGlobal turns that into the screen coordinates accessibility rectangles use.
        const QRect r = canvas_->stage().to_view(control_rect(*c));
        return QRect(canvas_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.invalid = chart() == nullptr;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return nullptr;
    }

    // QAccessibleTableInterface: rows of (game, score), nothing selectable.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // The interface makes this const, yet the first request for a cell creates and registers it,
    // hence the mutable cache and the const_cast. Later requests return the same registered
    // object, so each cell keeps one identity.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
        const auto key = std::make_pair(row, column);
        auto found = cells_.find(key);
        if (found != cells_.end()) return QAccessible::accessibleInterface(found->second);
        auto* made = new ChartCellAccessible(const_cast<ChartAccessible*>(this), row, column);
        cells_[key] = QAccessible::registerAccessibleInterface(made);
        return made;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        return column >= 0 && column < 2
                   ? QCoreApplication::translate("ChartTable", column_names[column])
                   : QString {};
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 2; }
    // Follows the chart's current points, so it grows as points are added; a hidden or missing
    // chart has zero rows.
    int rowCount() const override {
        const Chart* c = chart();
        return c ? static_cast<int>(c->points().size()) : 0;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    QPointer<Canvas> canvas_;
    std::string name_;
    int index_;
    // Keyed by (row, column); entries stay until the table is destroyed, so a cell made for a row
    // that no longer exists remains cached.
    mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

bool ChartCellAccessible::isValid() const {
    return table_->isValid();
}
QWindow* ChartCellAccessible::window() const {
    return table_->window();
}
QAccessibleInterface* ChartCellAccessible::parent() const {
    return table_;
}
QAccessibleInterface* ChartCellAccessible::table() const {
    return table_;
}
QString ChartCellAccessible::text(QAccessible::Text t) const {
    const Chart* c = table_->chart();
    // A cell whose row lies past the current points, as after the chart shrinks, reads empty
    // instead of indexing beyond the vector.
    if (!c || t != QAccessible::Name || row_ >= static_cast<int>(c->points().size())) return {};
    // Game numbers count from one, so row 0 is game 1; the score column shows the point value
    // itself.
    return column_ == 0 ? QString::number(row_ + 1)
                        : QString::number(c->points()[static_cast<std::size_t>(row_)]);
}
QRect ChartCellAccessible::rect() const {
    // A point's column of the chart, from left to right.
    const QRect whole = table_->rect();
    const int rows = table_->rowCount();
    // Avoids dividing by zero rows and handles a chart whose table rectangle is empty.
    if (whole.isEmpty() || rows == 0) return {};
    // Each point gets an equal share of the width: width 200 and 4 rows give row 1 the span 50 to
    // 100 from the left edge. With more points than pixels a span can round to zero, so the width
    // is kept at least 1.
    const int left = whole.left() + whole.width() * row_ / rows;
    const int right = whole.left() + whole.width() * (row_ + 1) / rows;
    return QRect(left, whole.top(), std::max(1, right - left), whole.height());
}

} // namespace

QAccessibleInterface* make_chart_accessible(Canvas& canvas, std::string name, int index) {
    return new ChartAccessible(&canvas, std::move(name), index);
}

} // namespace cosmo
