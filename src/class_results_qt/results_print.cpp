/*
 * Builds the printout as one HTML string and hands it to a QTextDocument. fill_results_document
 * puts a title first, then either the class table (one line per requested model row) or one page
 * per pupil with a row for every level and area played. The rows come from the request in the
 * order given; each is read back through the model's pupil, figures and is_stale. print_results
 * fills a document of its own and prints it.
 */
#include "class_results_qt/results_print.h"

#include "class_results/pupil_figures.h"
#include "class_results_qt/class_results_texts.h"
#include "class_results_qt/class_table_model.h"

#include <QDate>
#include <QLocale>
#include <QPrinter>
#include <QTextDocument>

namespace cosmo {

namespace {

// A cell of HTML already made safe.
QString html_cell(const QString& html, bool number = false) {
    // Number cells are set to the right; html is put in as given, so the caller must have escaped
    // it.
    return QStringLiteral("<td%1>%2</td>")
        .arg(number ? QStringLiteral(" align=\"right\"") : QString(), html);
}

// Plain text is escaped here, so names and texts with < or & print as written.
QString cell(const QString& text, bool number = false) {
    return html_cell(text.toHtmlEscaped(), number);
}

QString head(const QString& text) {
    return QStringLiteral("<th>%1</th>").arg(text.toHtmlEscaped());
}

// The class table, one line per pupil; a level's three figures share a cell.
QString class_table(const ClassTableModel& model, const std::vector<int>& rows) {
    using T = ClassResultsTexts;
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                                  "width=\"100%\"><tr>");
    html += head(T::name_column()) + head(T::games_column()) + head(T::last_played_column());
    // The heads follow shown_levels while the cells below follow each row's levels, so the two
    // must hold the same levels in the same order for the columns to line up.
    for (int level : shown_levels)
        html += head(T::level_name(level));
    html += QStringLiteral("</tr>");
    for (int r : rows) {
        const PupilRow& f = model.figures(r);
        // Rows the model marks as stale get a coloured background, as in the table on screen.
        html +=
            model.is_stale(r) ? QStringLiteral("<tr bgcolor=\"#ffe2a0\">") : QStringLiteral("<tr>");
        html += cell(QString::fromStdString(model.pupil(r).name)) +
                cell(QString::number(f.games), true) + cell(shown_date(f.last_played));
        for (const LevelFigures& level : f.levels)
            html += html_cell(level.games == 0
                                  ? QString()
                                  : QStringLiteral("%1 / %2<br>%3")
                                        .arg(level.best)
                                        .arg(level.average_last_10)
                                        .arg(T::rank_name(level.rank_name).toHtmlEscaped()),
                              true);
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// One pupil's page: the figures of every level and area played.
QString pupil_page(const PupilGames& pupil, bool first) {
    using T = ClassResultsTexts;
    // Every pupil's heading but the first starts a new printed page, so each pupil gets a page of
    // his own.
    QString html =
        QStringLiteral("<h2%1>%2</h2>")
            .arg(first ? QString() : QStringLiteral(" style=\"page-break-before: always\""),
                 QString::fromStdString(pupil.name).toHtmlEscaped());
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                           "width=\"100%\"><tr>");
    for (const QString& h :
         {T::level_column(), T::area_column(), T::games_column(), T::first_played_column(),
          T::last_played_column(), T::best_header(), T::average_header(), T::rank_header()})
        html += head(h);
    html += QStringLiteral("</tr>");
    // One row per entry of area_figures, in the order it gives them.
    for (const AreaFigures& f : area_figures(pupil)) {
        html += QStringLiteral("<tr>") + cell(T::level_name(f.level)) + cell(T::area_name(f.area)) +
                cell(QString::number(f.games), true) + cell(shown_date(f.first_played)) +
                cell(shown_date(f.last_played)) + cell(QString::number(f.best), true) +
                cell(QString::number(f.average_last_10), true) + cell(T::rank_name(f.rank_name)) +
                QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

void fill_results_document(QTextDocument& document, const ClassTableModel& model,
                           const PrintRequest& request) {
    using T = ClassResultsTexts;
    QString html = QStringLiteral("<html><body>");
    const QString title =
        QStringLiteral("<h1>%1</h1><p>%2<br>%3</p>")
            .arg(T::window_title().toHtmlEscaped(),
                 T::file_label(request.file_name).toHtmlEscaped(),
                 T::printed_on(QLocale().toString(QDate::currentDate(), QLocale::LongFormat))
                     .toHtmlEscaped());
    // The title goes only above the first pupil's page; with no rows it is still written, so the
    // printout is never blank.
    if (request.page_per_pupil) {
        bool first = true;
        for (int r : request.rows) {
            if (first) html += title;
            html += pupil_page(model.pupil(r), first);
            first = false;
        }
        if (first) html += title;
    } else {
        html += title + class_table(model, request.rows);
    }
    html += QStringLiteral("</body></html>");
    // The HTML is laid out to the printer's page when the document is printed.
    document.setHtml(html);
}

void print_results(QPrinter& printer, const ClassTableModel& model, const PrintRequest& request) {
    // The document lives only for this call; nothing of the printout is kept.
    QTextDocument document;
    fill_results_document(document, model, request);
    document.print(&printer);
}

} // namespace cosmo
