#pragma once

#include <QString>

#include <vector>

class QPrinter;
class QTextDocument;

namespace cosmo {

class ClassTableModel;

// What a printout holds: the table rows in the order shown (model rows), and
// whether each pupil gets a page of his own with his figures per level and
// area instead of one line of the class table.
struct PrintRequest {
    std::vector<int> rows;
    bool page_per_pupil = false;
    QString file_name; // the player file, named at the top
};

// The printout as a document laid out for the printer's page.
void fill_results_document(QTextDocument& document, const ClassTableModel& model,
                           const PrintRequest& request);

// Prints (or, for a printer set to PDF, saves) the class results.
void print_results(QPrinter& printer, const ClassTableModel& model, const PrintRequest& request);

} // namespace cosmo
