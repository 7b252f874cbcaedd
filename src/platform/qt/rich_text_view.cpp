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

bool same_text(const RichText& a, const RichText& b) {
    return a.text == b.text && a.formats == b.formats && a.fonts == b.fonts;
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
    document()->setDefaultFont(stage.to_view(to_qfont(base)));
    document()->setDocumentMargin(2 * stage.scale);
    document()->setPlainText(doc.text);

    QTextCursor cursor(document());
    std::vector<Qt::Alignment> alignment_at(static_cast<std::size_t>(doc.text.size()) + 1,
                                            Qt::AlignLeft);
    for (const RichText::Run& run : content.runs()) {
        const CharFormat& f = run.format;
        int from = document_position(run.start);
        int to = document_position(run.start + run.length);
        for (int p = from; p < to; ++p)
            alignment_at[static_cast<std::size_t>(p)] = to_alignment(f.alignment);
        if (f == CharFormat {} && !base.bold && !base.underline) continue;
        std::string family = base.name;
        if (f.font >= 0 && f.font < static_cast<int>(content.fonts.size()))
            family = content.fonts[static_cast<std::size_t>(f.font)];
        double points = f.half_points > 0 ? f.half_points / 2.0 : base.size;
        QTextCharFormat format;
        format.setFont(stage.to_view(to_qfont(family, points, f.bold || base.bold, f.italic,
                                              f.underline || base.underline)));
        format.setForeground(f.color >= 0 ? to_qcolor(f.color) : QColor(Qt::black));
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
    // A paragraph takes the alignment of its first character.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        auto first = static_cast<std::size_t>(block.position());
        Qt::Alignment a = first < alignment_at.size() ? alignment_at[first] : Qt::AlignLeft;
        if (a == Qt::AlignLeft) continue;
        QTextCursor c(block);
        QTextBlockFormat bf = block.blockFormat();
        bf.setAlignment(a);
        c.setBlockFormat(bf);
    }
    shown_ = content;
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
    if (!filled_ || !same_text(shown_, box_.content()) ||
        document()->defaultFont() != stage_of(*this).to_view(to_qfont(box_.font())))
        fill();
    if (box_.caret_serial() != shown_caret_serial_) {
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
