#pragma once

#include "class_results/class_records.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace cosmo {

class ClassTableModel;

// The teacher's window over a class's player file: the class table, sorted by
// any column, filtered by name, subject area and the days of the games, with
// pupils who have not played since a chosen day marked; a pupil's games and
// progress chart; export to CSV and printing. It reads the file and never
// writes it.
class ClassResultsWindow : public QWidget {
    Q_OBJECT

  public:
    explicit ClassResultsWindow(QString player_file, QWidget* parent = nullptr);
    ~ClassResultsWindow() override;

    // Reads the player file again; false (and the reason on the window) when
    // it cannot be read.
    bool reload();
    // The records read; shared with the model.
    std::shared_ptr<const ClassRecords> records() const { return records_; }

    // Parts that tests and the benchmark reach.
    ClassTableModel& model() const { return *model_; }
    QSortFilterProxyModel& shown() const { return *proxy_; }
    QTableView& table() const { return *table_; }
    QLineEdit& name_filter() const { return *name_filter_; }
    QCheckBox& from_check() const { return *from_check_; }
    QDateEdit& from_date() const { return *from_date_; }
    QCheckBox& to_check() const { return *to_check_; }
    QDateEdit& to_date() const { return *to_date_; }
    QComboBox& area_choice() const { return *area_choice_; }
    QCheckBox& stale_check() const { return *stale_check_; }
    QDateEdit& stale_date() const { return *stale_date_; }
    QCheckBox& page_per_pupil() const { return *page_per_pupil_; }
    QLabel& status() const { return *status_; }

    // The buttons' work, without their dialogs.
    bool export_to(const QString& file, QString& reason) const;
    void save_pdf(const QString& file) const;
    // Opens the games of the pupil on a row of the table as shown.
    QWidget* open_pupil(int shown_row);

  private:
    void build();
    void apply_filter();
    void apply_stale_mark();
    void update_status();
    void export_clicked();
    void print_clicked();
    void pdf_clicked();
    std::vector<int> shown_rows() const;

    QString player_file_;
    std::shared_ptr<const ClassRecords> records_;
    bool readable_ = false;
    ClassTableModel* model_ = nullptr;
    QSortFilterProxyModel* proxy_ = nullptr;
    QTableView* table_ = nullptr;
    QLineEdit* name_filter_ = nullptr;
    QCheckBox* from_check_ = nullptr;
    QDateEdit* from_date_ = nullptr;
    QCheckBox* to_check_ = nullptr;
    QDateEdit* to_date_ = nullptr;
    QComboBox* area_choice_ = nullptr;
    QCheckBox* stale_check_ = nullptr;
    QDateEdit* stale_date_ = nullptr;
    QCheckBox* page_per_pupil_ = nullptr;
    QLabel* status_ = nullptr;
};

// yyyymmdd of a day.
int date_number(const QDate& day);

} // namespace cosmo
