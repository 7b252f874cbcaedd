/*
 * Builds and runs the Class Results window. The player file is read into shared records and handed
 * to a ClassTableModel, which the table shows through a QSortFilterProxyModel that sorts on the
 * model's sort role and filters by name. The date and area widgets feed apply_filter, which packs
 * them into a GameFilter for the model to rebuild its rows. The stale-mark widgets feed
 * apply_stale_mark, which only sets the model's cutoff; both paths end in update_status. Opening a
 * pupil and printing map shown rows back to model rows, while the CSV export works from the full
 * records.
 */
#include "class_results_qt/class_results_window.h"

#include "class_results/results_csv.h"
#include "class_results_qt/class_results_texts.h"
#include "class_results_qt/class_table_model.h"
#include "class_results_qt/pupil_detail.h"
#include "class_results_qt/results_print.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace cosmo {

// Packs a day as yyyymmdd; e.g. 2024-03-09 gives (2024*100+3)*100+9 = 20240309. An invalid day
// gives 0, which the game filter and the stale mark both read as no date set.
int date_number(const QDate& day) {
    return day.isValid() ? (day.year() * 100 + day.month()) * 100 + day.day() : 0;
}

namespace {

QDateEdit* date_edit(const char* name) {
    auto* edit = new QDateEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // Each date edit starts disabled and is enabled only while its check box is ticked.
    edit->setEnabled(false);
    return edit;
}

QCheckBox* check_box(const QString& text, const char* name) {
    auto* box = new QCheckBox(text);
    box->setObjectName(QLatin1String(name));
    return box;
}

QPushButton* push_button(const QString& text, const char* name) {
    auto* button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

ClassResultsWindow::ClassResultsWindow(QString player_file, QWidget* parent)
    : QWidget(parent, Qt::Window), player_file_ {std::move(player_file)} {
    setObjectName(QStringLiteral("class_results"));
    setWindowTitle(ClassResultsTexts::window_title());
    // With WA_DeleteOnClose off, closing only hides the window and its owner keeps the object.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // build must come before reload, because reload hands the records to the model that build
    // creates.
    build();
    reload();
}

ClassResultsWindow::~ClassResultsWindow() = default;

void ClassResultsWindow::build() {
    using T = ClassResultsTexts;
    model_ = new ClassTableModel(this);
    proxy_ = new QSortFilterProxyModel(this);
    proxy_->setSourceModel(model_);
    // The proxy sorts by sort_role rather than by the shown text, so numbers, dates and unplayed
    // levels sort by the model's keys.
    proxy_->setSortRole(ClassTableModel::sort_role);
    proxy_->setFilterKeyColumn(ClassTableModel::name_column);
    proxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Locale-aware comparison orders the names the way the user's language expects rather than by
    // code units.
    proxy_->setSortLocaleAware(true);

    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("class_table"));
    table_->setModel(proxy_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(ClassTableModel::name_column, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setDefaultSectionSize(88);
    table_->horizontalHeader()->resizeSection(ClassTableModel::name_column, 180);
    table_->setWordWrap(false);
    // Rank names are the longest figures.
    for (int c = ClassTableModel::first_level_column + ClassTableModel::columns_per_level - 1;
         c < model_->columnCount(); c += ClassTableModel::columns_per_level)
        table_->horizontalHeader()->resizeSection(c, 124);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter |
                                                    Qt::Alignment(Qt::TextWordWrap));
    table_->horizontalHeader()->setMinimumHeight(50);
    // The activated index is a proxy row; open_pupil maps it back to the model.
    connect(table_, &QTableView::activated, this,
            [this](const QModelIndex& index) { open_pupil(index.row()); });

    name_filter_ = new QLineEdit;
    name_filter_->setObjectName(QStringLiteral("name_filter"));
    name_filter_->setPlaceholderText(T::name_filter_hint());
    name_filter_->setClearButtonEnabled(true);
    // The name filter only changes the proxy, so the model keeps its rows and only the status
    // needs redoing.
    connect(name_filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        proxy_->setFilterFixedString(text);
        update_status();
    });

    area_choice_ = new QComboBox;
    area_choice_->setObjectName(QStringLiteral("area_choice"));
    // -1 stands for every area; apply_filter treats any negative data as no area filter. Areas 0
    // to 5 follow, one entry each.
    area_choice_->addItem(T::every_area(), -1);
    for (int area = 0; area <= 5; ++area)
        area_choice_->addItem(T::area_name(area), area);
    connect(area_choice_, &QComboBox::currentIndexChanged, this, [this] { apply_filter(); });

    const QDate today = QDate::currentDate();
    from_check_ = check_box(T::date_from(), "from_check");
    from_date_ = date_edit("from_date");
    // The defaults run from one month back to today, with the stale mark two weeks back; none of
    // them applies until its box is ticked.
    from_date_->setDate(today.addMonths(-1));
    to_check_ = check_box(T::date_to(), "to_check");
    to_date_ = date_edit("to_date");
    to_date_->setDate(today);
    stale_check_ = check_box(T::stale_since(), "stale_check");
    stale_date_ = date_edit("stale_date");
    stale_date_->setDate(today.addDays(-14));
    // Both bounds re-run apply_filter when toggled or changed; the stale pair below only re-marks,
    // because it does not change which rows exist.
    for (auto [check, edit] :
         {std::pair {from_check_, from_date_}, std::pair {to_check_, to_date_}}) {
        connect(check, &QCheckBox::toggled, edit, &QWidget::setEnabled);
        connect(check, &QCheckBox::toggled, this, [this] { apply_filter(); });
        connect(edit, &QDateEdit::dateChanged, this, [this] { apply_filter(); });
    }
    connect(stale_check_, &QCheckBox::toggled, stale_date_, &QWidget::setEnabled);
    connect(stale_check_, &QCheckBox::toggled, this, [this] { apply_stale_mark(); });
    connect(stale_date_, &QDateEdit::dateChanged, this, [this] { apply_stale_mark(); });

    auto* name_label = new QLabel(T::name_filter());
    name_label->setBuddy(name_filter_);
    auto* area_label = new QLabel(T::area());
    area_label->setBuddy(area_choice_);

    auto* filters = new QGridLayout;
    filters->addWidget(name_label, 0, 0);
    filters->addWidget(name_filter_, 0, 1);
    filters->addWidget(area_label, 0, 2);
    filters->addWidget(area_choice_, 0, 3, 1, 3);
    filters->addWidget(from_check_, 1, 0);
    filters->addWidget(from_date_, 1, 1);
    filters->addWidget(to_check_, 1, 2);
    filters->addWidget(to_date_, 1, 3);
    filters->addWidget(stale_check_, 1, 4);
    filters->addWidget(stale_date_, 1, 5);
    filters->setColumnStretch(1, 1);

    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);

    auto* details = push_button(T::details_button(), "details_button");
    connect(details, &QPushButton::clicked, this, [this] {
        const QModelIndex current = table_->currentIndex();
        // With no current row the first shown row is opened; on an empty table open_pupil returns
        // without opening a window.
        open_pupil(current.isValid() ? current.row() : 0);
    });
    page_per_pupil_ = check_box(T::page_per_pupil(), "page_per_pupil");
    auto* print = push_button(T::print_button(), "print_button");
    connect(print, &QPushButton::clicked, this, &ClassResultsWindow::print_clicked);
    auto* pdf = push_button(T::pdf_button(), "pdf_button");
    connect(pdf, &QPushButton::clicked, this, &ClassResultsWindow::pdf_clicked);
    auto* export_button = push_button(T::export_button(), "export_button");
    connect(export_button, &QPushButton::clicked, this, &ClassResultsWindow::export_clicked);
    auto* close = push_button(T::close_button(), "close_button");
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(details);
    buttons->addStretch(1);
    buttons->addWidget(page_per_pupil_);
    buttons->addWidget(print);
    buttons->addWidget(pdf);
    buttons->addWidget(export_button);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(table_, 1);
    layout->addWidget(status_);
    layout->addLayout(buttons);
    resize(980, 560);
}

bool ClassResultsWindow::reload() {
    // A file that cannot be read leaves empty records, so the model and the status still work on a
    // valid object.
    std::optional<ClassRecords> read = read_class_records(player_file_.toStdString());
    readable_ = read.has_value();
    records_ = std::make_shared<const ClassRecords>(read ? std::move(*read) : ClassRecords {});
    // The model keeps the filter last applied, so the rows are worked out once.
    model_->set_records(records_);
    // Called here for its update_status, so the status line reflects the new records and the
    // readable flag.
    apply_stale_mark();
    return readable_;
}

void ClassResultsWindow::apply_filter() {
    GameFilter filter;
    // An unticked bound becomes 0, which means no bound.
    filter.from = from_check_->isChecked() ? date_number(from_date_->date()) : 0;
    filter.to = to_check_->isChecked() ? date_number(to_date_->date()) : 0;
    const int area = area_choice_->currentData().toInt();
    // Area data of -1 sets any_area and clamps area to 0; accepts ignores area while any_area
    // holds.
    filter.any_area = area < 0;
    filter.area = std::max(area, 0);
    model_->set_filter(filter);
    // The rebuilt rows change both the shown count and the stale count, so the status is redone
    // through apply_stale_mark.
    apply_stale_mark();
}

void ClassResultsWindow::apply_stale_mark() {
    // A cutoff of 0 switches the mark off in the model.
    model_->set_stale_before(stale_check_->isChecked() ? date_number(stale_date_->date()) : 0);
    update_status();
}

void ClassResultsWindow::update_status() {
    using T = ClassResultsTexts;
    QStringList lines;
    // The file line always comes first; the counts follow only when the file could be read.
    lines << T::file_label(QDir::toNativeSeparators(player_file_));
    if (!readable_) {
        lines << T::cannot_read(QDir::toNativeSeparators(player_file_));
    } else {
        QString counts =
            T::pupils_shown(proxy_->rowCount(), static_cast<int>(records_->pupils.size()),
                            static_cast<qulonglong>(records_->games));
        // stale_count counts the model's rows, i.e. the pupils passing the game filter, whether or
        // not the name filter hides them.
        if (model_->stale_before() > 0)
            counts += QLatin1Char(' ') +
                      T::stale_count(model_->stale_count(),
                                     stale_date_->date().toString(QStringLiteral("yyyy-MM-dd")));
        if (records_->damaged_lines > 0)
            counts += QLatin1Char(' ') +
                      T::damaged_lines(static_cast<qulonglong>(records_->damaged_lines));
        lines << counts;
    }
    status_->setText(lines.join(QLatin1Char('\n')));
}

// Model rows in the proxy's current filter and sort order, which is the order the printout uses.
std::vector<int> ClassResultsWindow::shown_rows() const {
    std::vector<int> rows;
    for (int r = 0; r < proxy_->rowCount(); ++r)
        rows.push_back(proxy_->mapToSource(proxy_->index(r, 0)).row());
    return rows;
}

QWidget* ClassResultsWindow::open_pupil(int shown_row) {
    // A shown row out of range, including -1 from an invalid index, gives nullptr and opens no
    // window.
    if (shown_row < 0 || shown_row >= proxy_->rowCount()) return nullptr;
    const int row = proxy_->mapToSource(proxy_->index(shown_row, 0)).row();
    // The detail window is a child of this window and deletes itself when it is closed.
    auto* detail = new PupilDetail(model_->pupil(row), this);
    detail->setAttribute(Qt::WA_DeleteOnClose);
    detail->show();
    return detail;
}

bool ClassResultsWindow::export_to(const QString& file, QString& reason) const {
    std::string why;
    // The export covers every pupil in the records, whatever the filters currently show.
    if (write_text_file(file.toStdString(), results_csv(*records_), why)) return true;
    reason = QString::fromStdString(why);
    return false;
}

void ClassResultsWindow::export_clicked() {
    using T = ClassResultsTexts;
    const QString file = QFileDialog::getSaveFileName(
        this, T::export_title(), QDir::home().filePath(QStringLiteral("class-results.csv")),
        T::csv_files());
    // An empty name means the dialog was cancelled.
    if (file.isEmpty()) return;
    QString reason;
    // On success the saved-file line is appended to the current status; the next update_status
    // replaces it.
    if (export_to(file, reason))
        status_->setText(status_->text() + QLatin1Char('\n') + T::exported(file));
    else
        QMessageBox::warning(this, T::export_title(), T::cannot_export(file, reason));
}

void ClassResultsWindow::print_clicked() {
    QPrinter printer(QPrinter::HighResolution);
    // One page per pupil prints in portrait; the whole table prints in landscape to fit its many
    // columns.
    printer.setPageOrientation(page_per_pupil_->isChecked() ? QPageLayout::Portrait
                                                            : QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(ClassResultsTexts::print_title());
    if (dialog.exec() != QDialog::Accepted) return;
    // Printing gets the rows as shown, so it follows the table's filter and sort.
    print_results(printer, *model_, {shown_rows(), page_per_pupil_->isChecked(), player_file_});
}

void ClassResultsWindow::save_pdf(const QString& file) const {
    QPrinter printer(QPrinter::HighResolution);
    // The same layout print_results gives a printer is written straight into the PDF file, with no
    // dialog.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageOrientation(page_per_pupil_->isChecked() ? QPageLayout::Portrait
                                                            : QPageLayout::Landscape);
    print_results(printer, *model_, {shown_rows(), page_per_pupil_->isChecked(), player_file_});
}

void ClassResultsWindow::pdf_clicked() {
    const QString file = QFileDialog::getSaveFileName(
        this, ClassResultsTexts::print_title(),
        QDir::home().filePath(QStringLiteral("class-results.pdf")), ClassResultsTexts::pdf_files());
    // An empty name from the dialog means cancel, so nothing is written.
    if (!file.isEmpty()) save_pdf(file);
}

} // namespace cosmo
