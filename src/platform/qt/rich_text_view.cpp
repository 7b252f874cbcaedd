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
    return out;
}

RichTextView::RichTextView(RichTextBox& box, QWidget* parent) : QTextEdit(parent), box_ {box} {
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

void RichTextView::fill() {
    const RichText& content = box_.content();
    DocumentText doc = layout_document_text(content.text);
    position_ = std::move(doc.position);
    const Font& base = box_.font();
    const Stage& stage = stage_of(*this);
    const auto length = static_cast<int>(doc.text.size());

    // A paragraph takes the alignment of its first character.
    std::vector<Qt::Alignment> alignment_at(static_cast<std::size_t>(length) + 1, Qt::AlignLeft);
    const std::vector<RichText::Run> runs = content.runs();
    for (const RichText::Run& run : runs) {
        const int to = document_position(run.start + run.length);
        for (int p = document_position(run.start); p < to; ++p)
            alignment_at[static_cast<std::size_t>(p)] = to_alignment(run.format.alignment);
    }
    auto block_format = [&](int first) {
        QTextBlockFormat format;
        format.setAlignment(alignment_at[static_cast<std::size_t>(first)]);
        return format;
    };

    // The whole document is built in one pass, text and formats together,
    // on a document that no view lays out yet: formatting the shown text run
    // by run made Qt lay it out again after every run.
    auto* built = new QTextDocument(this);
    built->setUndoRedoEnabled(false);
    built->setDocumentMargin(2 * stage.scale);
    built->setDefaultFont(stage.to_view(to_qfont(base)));
    QTextCursor cursor(built);
    cursor.beginEditBlock();
    cursor.setBlockFormat(block_format(0));
    // A long document repeats a few formats: each is made once.
    std::vector<std::pair<CharFormat, QTextCharFormat>> made;
    auto char_format = [&](const CharFormat& f) {
        for (const auto& [key, format] : made)
            if (key == f) return format;
        QTextCharFormat format;
        if (f != CharFormat {} || base.bold || base.underline) {
            std::string family = base.name;
            if (f.font >= 0 && f.font < static_cast<int>(content.fonts.size()))
                family = content.fonts[static_cast<std::size_t>(f.font)];
            const double points = f.half_points > 0 ? f.half_points / 2.0 : base.size;
            format.setFont(stage.to_view(to_qfont(family, points, f.bold || base.bold, f.italic,
                                                  f.underline || base.underline)));
            format.setForeground(f.color >= 0 ? to_qcolor(f.color) : QColor(Qt::black));
        }
        if (made.size() < 64) made.emplace_back(f, format);
        return format;
    };
    for (const RichText::Run& run : runs) {
        const QTextCharFormat format = char_format(run.format);
        const int to = document_position(run.start + run.length);
        for (int from = document_position(run.start); from < to;) {
            const auto line_end = doc.text.indexOf(QLatin1Char('\n'), from);
            const int piece_end = line_end < 0 || line_end >= to ? to : static_cast<int>(line_end);
            if (piece_end > from) cursor.insertText(doc.text.mid(from, piece_end - from), format);
            if (piece_end == to) break;
            cursor.insertBlock(block_format(piece_end + 1), format);
            from = piece_end + 1;
        }
    }
    cursor.endEditBlock();

    // The view deletes a document of its own that it replaces.
    setDocument(built);
    shown_serial_ = box_.content_serial();
    filled_ = true;
    // New text starts at its top, as the box shows it after being filled.
    setTextCursor(QTextCursor(document()));
    verticalScrollBar()->setValue(0);
}

void RichTextView::place_caret() {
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
        ensureCursorVisible();
    }
}

void RichTextView::showEvent(QShowEvent* event) {
    QTextEdit::showEvent(event);
    if (scroll_when_shown_) {
        scroll_when_shown_ = false;
        ensureCursorVisible();
    }
}

} // namespace cosmo
