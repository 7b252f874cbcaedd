#include "platform/qt/rich_text_view.h"

#include "platform/controls.h"
#include "platform/qt/canvas.h"
#include "platform/qt/qt_style.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/windowed_views.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace cosmo {

namespace {

int utf8_length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    return 2;
}

Qt::Alignment to_alignment(ParagraphAlignment a) {
    switch (a) {
    case ParagraphAlignment::center:
        return Qt::AlignHCenter;
    case ParagraphAlignment::right:
        return Qt::AlignRight;
    case ParagraphAlignment::left:
        break;
    }
    return Qt::AlignLeft;
}

// Breaks every paragraph longer than longest characters into lines of at
// most that length. Qt lays a paragraph out whole, at a cost that grows faster
// than its length: one paragraph of megabytes took a minute. A break takes
// the place of the last blank before the limit, where the text would wrap
// anyway, so positions stay as they are; a paragraph without blanks is broken
// at the limit by an added line end, and the positions after it move on.
void break_long_paragraphs(DocumentText& doc, int longest) {
    QString& text = doc.text;
    std::vector<int> added; // document positions that an added line end goes before
    int start = 0;          // of the current paragraph
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
        if (text[i] == QLatin1Char('\n')) {
            start = i + 1;
            continue;
        }
        if (i - start < longest) continue;
        const auto blank = text.lastIndexOf(QLatin1Char(' '), i);
        if (blank > start + longest / 2) {
            text[blank] = QLatin1Char('\n');
            start = static_cast<int>(blank) + 1;
        } else {
            // Never between the two halves of a character beyond 16 bits.
            const int at = text[i].isLowSurrogate() ? i - 1 : i;
            added.push_back(at);
            start = at;
        }
    }
    if (added.empty()) return;
    QString broken;
    broken.reserve(text.size() + static_cast<qsizetype>(added.size()));
    int from = 0;
    for (int at : added) {
        broken.append(QStringView(text).mid(from, at - from));
        broken.append(QLatin1Char('\n'));
        from = at;
    }
    broken.append(QStringView(text).mid(from));
    text = std::move(broken);
    // Positions only grow, so one walk over the added line ends moves them all.
    std::size_t before = 0;
    for (int& p : doc.position) {
        while (before < added.size() && added[before] <= p)
            ++before;
        p += static_cast<int>(before);
    }
}

} // namespace

DocumentText layout_document_text(std::string_view bytes) {
    DocumentText out;
    const bool utf8 = is_utf8_text(bytes);
    out.position.assign(bytes.size() + 1, 0);
    out.text.reserve(static_cast<qsizetype>(bytes.size()));
    std::size_t i = 0;
    int pos = 0;
    while (i < bytes.size()) {
        auto b = static_cast<unsigned char>(bytes[i]);
        if (b == '\r' || b == '\n') {
            // CR LF, a lone CR and a lone LF each end one paragraph.
            std::size_t width = (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
            for (std::size_t k = 0; k < width; ++k)
                out.position[i + k] = pos;
            out.text.append(QLatin1Char('\n'));
            ++pos;
            i += width;
        } else if (utf8 && b >= 0x80) {
            auto width = static_cast<std::size_t>(utf8_length(b));
            QString chunk = QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(width));
            for (std::size_t k = 0; k < width; ++k)
                out.position[i + k] = pos;
            out.text.append(chunk);
            pos += static_cast<int>(chunk.size());
            i += width;
        } else {
            out.position[i] = pos;
            out.text.append(cp1252_char(b));
            ++pos;
            ++i;
        }
    }
    out.position[bytes.size()] = pos;
    break_long_paragraphs(out, longest_paragraph);
    return out;
}

RichTextView::RichTextView(RichTextBox& box, QWidget* parent) : QTextEdit(parent), box_ {box} {
    fill_timer_.setInterval(0);
    connect(&fill_timer_, &QTimer::timeout, this, [this] { fill_more(); });
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setAcceptRichText(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    document()->setDocumentMargin(2);
}

int RichTextView::document_position(int model_position) const {
    if (position_.empty()) return 0;
    int last = static_cast<int>(position_.size()) - 1;
    return position_[static_cast<std::size_t>(std::clamp(model_position, 0, last))];
}

// What is left to put in the shown document: the runs from run on, the
// current one from document position from.
struct RichTextView::Filling {
    QString text;
    std::vector<RichText::Run> runs;
    std::vector<Qt::Alignment> alignment_at;
    // A long document repeats a few formats: each is made once.
    std::vector<std::pair<CharFormat, QTextCharFormat>> made;
    std::size_t run = 0;
    int from = -1; // -1: the start of the run
};

RichTextView::~RichTextView() = default;

QTextCharFormat RichTextView::char_format(Filling& filling, const CharFormat& f) const {
    for (const auto& [key, format] : filling.made)
        if (key == f) return format;
    const Font& base = box_.font();
    const Stage& stage = stage_of(*this);
    const std::vector<std::string>& fonts = box_.content().fonts;
    QTextCharFormat format;
    if (f != CharFormat {} || base.bold || base.underline) {
        std::string family = base.name;
        if (f.font >= 0 && f.font < static_cast<int>(fonts.size()))
            family = fonts[static_cast<std::size_t>(f.font)];
        const double points = f.half_points > 0 ? f.half_points / 2.0 : base.size;
        format.setFont(stage.to_view(to_qfont(family, points, f.bold || base.bold, f.italic,
                                              f.underline || base.underline)));
        format.setForeground(f.color >= 0 ? to_qcolor(f.color) : QColor(Qt::black));
    }
    if (filling.made.size() < 64) filling.made.emplace_back(f, format);
    return format;
}

bool RichTextView::append_text(QTextCursor& cursor, int until) {
    Filling& f = *filling_;
    auto block_format = [&](int first) {
        QTextBlockFormat format;
        format.setAlignment(f.alignment_at[static_cast<std::size_t>(first)]);
        return format;
    };
    for (; f.run < f.runs.size(); ++f.run, f.from = -1) {
        const RichText::Run& run = f.runs[f.run];
        const QTextCharFormat format = char_format(f, run.format);
        const int to = document_position(run.start + run.length);
        if (f.from < 0) f.from = document_position(run.start);
        while (f.from < to) {
            if (f.from >= until) return false;
            const auto line_end = f.text.indexOf(QLatin1Char('\n'), f.from);
            const int piece_end = line_end < 0 || line_end >= to ? to : static_cast<int>(line_end);
            if (piece_end > f.from)
                cursor.insertText(f.text.mid(f.from, piece_end - f.from), format);
            if (piece_end == to) break;
            cursor.insertBlock(block_format(piece_end + 1), format);
            f.from = piece_end + 1;
        }
    }
    return true;
}

void RichTextView::fill() {
    const RichText& content = box_.content();
    DocumentText doc = layout_document_text(content.text);
    position_ = std::move(doc.position);
    const Stage& stage = stage_of(*this);
    const auto length = static_cast<int>(doc.text.size());

    auto filling = std::make_unique<Filling>();
    filling->text = std::move(doc.text);
    filling->runs = content.runs();
    // A paragraph takes the alignment of its first character.
    filling->alignment_at.assign(static_cast<std::size_t>(length) + 1, Qt::AlignLeft);
    for (const RichText::Run& run : filling->runs) {
        const int to = document_position(run.start + run.length);
        for (int p = document_position(run.start); p < to; ++p)
            filling->alignment_at[static_cast<std::size_t>(p)] = to_alignment(run.format.alignment);
    }
    filling_ = std::move(filling);
    fill_timer_.stop();

    // The first screens of the document are built in one pass, text and
    // formats together, on a document that no view lays out yet: formatting
    // the shown text run by run made Qt lay it out again after every run.
    auto* built = new QTextDocument(this);
    built->setUndoRedoEnabled(false);
    built->setDocumentMargin(2 * stage.scale);
    built->setDefaultFont(stage.to_view(to_qfont(box_.font())));
    QTextCursor cursor(built);
    cursor.beginEditBlock();
    QTextBlockFormat first_block;
    first_block.setAlignment(filling_->alignment_at[0]);
    cursor.setBlockFormat(first_block);
    const bool whole = append_text(cursor, first_part);
    cursor.endEditBlock();

    // The view deletes a document of its own that it replaces.
    setDocument(built);
    shown_serial_ = box_.content_serial();
    filled_ = true;
    // New text starts at its top, as the box shows it after being filled.
    setTextCursor(QTextCursor(document()));
    verticalScrollBar()->setValue(0);
    // The rest follows a part at a time between the player's events, so that
    // a long document shows at once and the window answers while it grows.
    if (whole)
        filling_.reset();
    else
        fill_timer_.start();
}

void RichTextView::fill_more() {
    if (!filling_) return;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    const int until = static_cast<int>(cursor.position()) + later_part;
    const bool whole = append_text(cursor, until);
    cursor.endEditBlock();
    if (whole) {
        filling_.reset();
        fill_timer_.stop();
    }
}

void RichTextView::finish_filling() {
    while (filling_)
        fill_more();
}

void RichTextView::place_caret() {
    // The caret may go anywhere in the text, so the text must all be there.
    finish_filling();
    QTextCursor cursor(document());
    cursor.setPosition(document_position(box_.sel_start()));
    if (box_.sel_length() > 0)
        cursor.setPosition(document_position(box_.sel_start() + box_.sel_length()),
                           QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    scroll_when_shown_ = true;
}

void RichTextView::sync() {
    if (box_.right_margin() > 0) {
        setLineWrapMode(QTextEdit::FixedPixelWidth);
        setLineWrapColumnOrWidth(stage_of(*this).to_view(box_.right_margin()));
    } else {
        setLineWrapMode(QTextEdit::WidgetWidth);
    }
    QPalette p = palette();
    p.setColor(QPalette::Base, to_qcolor(box_.back_color()));
    setPalette(p);
    // A hidden box (the help window's three other pages) is filled once it
    // is shown.
    if (box_.visible() &&
        (!filled_ || shown_serial_ != box_.content_serial() ||
         document()->defaultFont() != stage_of(*this).to_view(to_qfont(box_.font()))))
        fill();
    if (filled_ && box_.caret_serial() != shown_caret_serial_) {
        shown_caret_serial_ = box_.caret_serial();
        place_caret();
    }
    // Placing the caret scrolls it into view once the box has its final
    // size and is on the screen.
    sync_common(*this, box_, nullptr);
    if (scroll_when_shown_ && isVisible()) {
        scroll_when_shown_ = false;
        scroll_to_caret();
    } else if (isVisible()) {
        // A new size or scale lays the lines out afresh.
        show_top_line_whole();
    }
}

void RichTextView::showEvent(QShowEvent* event) {
    QTextEdit::showEvent(event);
    if (scroll_when_shown_) {
        scroll_when_shown_ = false;
        scroll_to_caret();
    }
}

void RichTextView::scroll_to_caret() {
    ensureCursorVisible();
    show_top_line_whole();
}

// The caret's line comes in at the bottom edge, which may leave the top line
// cut through its letters: the view moves on to the next line's top, which
// keeps the caret in view.
void RichTextView::show_top_line_whole() {
    QScrollBar* bar = verticalScrollBar();
    if (bar->value() == 0) return;
    const QRect top_line = cursorRect(cursorForPosition(QPoint(0, 0)));
    if (top_line.top() >= 0) return;
    // At the end of the text the view cannot move on: it moves back to the
    // cut line's top instead, and reading starts there.
    const int next = bar->value() + top_line.bottom() + 1;
    bar->setValue(next <= bar->maximum() ? next : bar->value() + top_line.top());
}

} // namespace cosmo
