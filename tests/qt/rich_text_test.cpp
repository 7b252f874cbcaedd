#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/headless/headless_host.h"
#include "platform/qt/form_window.h"
#include "platform/qt/picture_cache.h"
#include "platform/qt/rich_text_view.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace cosmo::test {
namespace {

TEST(DocumentText, MapsGamePositionsToDocumentPositions) {
    struct Case {
        std::string text;
        QString document;
        std::vector<int> position;
    };
    const Case cases[] = {
        {"ab", "ab", {0, 1, 2}},
        {"a\r\nb", "a\nb", {0, 1, 1, 2, 3}},
        {"\r\n\r\n", "\n\n", {0, 0, 1, 1, 2}},
        {"a\rb\nc", "a\nb\nc", {0, 1, 2, 3, 4, 5}},
        {"x\r", "x\n", {0, 1, 2}},
        {"caf\xc3\xa9!", "caf\u00e9!", {0, 1, 2, 3, 3, 4, 5}},              // UTF-8
        {"caf\xe9\r\n\x93", "caf\u00e9\n\u201c", {0, 1, 2, 3, 4, 4, 5, 6}}, // Windows-1252
    };
    for (const Case& c : cases) {
        DocumentText doc = layout_document_text(c.text);
        EXPECT_EQ(doc.text, c.document) << c.text;
        EXPECT_EQ(doc.position, c.position) << c.text;
    }
}

class EssayForm : public Form {
  public:
    explicit EssayForm(Desktop& d) : Form(d, "essay_form") {}
    RichTextBox* box = nullptr;

  protected:
    void build() override {
        box = &add_rich_text_box("essay_rich");
        box->move(10, 10, 300, 80);
    }
};

struct RichFixture {
    HeadlessHost host;
    Desktop desktop {host};
    EssayForm form {desktop};
    PictureCache cache;
    std::unique_ptr<FormWindow> window;
    RichFixture() {
        form.show();
        window = std::make_unique<FormWindow>(form, cache, nullptr);
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->sync();
        window->show();
    }
    RichTextView& view() { return *static_cast<RichTextView*>(window->view_of(*form.box)); }
};

// The document text of every bold character, with its position in the game's text.
std::vector<std::pair<int, int>> bold_spans_in_view(RichTextView& view, const std::string& text) {
    DocumentText doc = layout_document_text(text);
    std::vector<std::pair<int, int>> spans;
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
        if (text[static_cast<std::size_t>(i)] == '\r' || text[static_cast<std::size_t>(i)] == '\n')
            continue;
        QTextCursor c(view.document());
        c.setPosition(doc.position[static_cast<std::size_t>(i)] + 1);
        if (c.charFormat().fontWeight() < QFont::Bold) continue;
        if (!spans.empty() && spans.back().first + spans.back().second == i)
            ++spans.back().second;
        else
            spans.emplace_back(i, 1);
    }
    return spans;
}

TEST(RichTextView, BoldSpanInTheGameIsBoldInTheBox) {
    RichFixture f;
    const std::string text = "One.\r\nTwo and\r\nthe bold clue\r\nFour.";
    f.form.box->set_text(text);
    int start = static_cast<int>(text.find("bold clue"));
    f.form.box->set_sel_start(start);
    f.form.box->set_sel_length(9);
    f.form.box->set_sel_bold(true);
    f.window->sync();
    EXPECT_EQ(bold_spans_in_view(f.view(), text), f.form.box->content().bold_spans());
    EXPECT_EQ(bold_spans_in_view(f.view(), text), (std::vector<std::pair<int, int>> {{start, 9}}));
    QTextCursor c(f.view().document());
    c.setPosition(f.view().document_position(start));
    c.setPosition(f.view().document_position(start + 9), QTextCursor::KeepAnchor);
    EXPECT_EQ(c.selectedText(), "bold clue");
    EXPECT_EQ(f.view().document()->blockCount(), 4);
}

TEST(RichTextView, RunsKeepTheirFontsSizesColoursAndAlignment) {
    RichFixture f;
    RichText rich;
    rich.set_plain("Title\r\nbody");
    rich.fonts = {"Times New Roman"};
    for (int i = 0; i < 5; ++i) {
        CharFormat& c = rich.formats[static_cast<std::size_t>(i)];
        c.italic = true;
        c.underline = true;
        c.half_points = 28;
        c.font = 0;
        c.color = red;
        c.alignment = ParagraphAlignment::center;
    }
    f.form.box->set_content(rich);
    f.window->sync();
    QTextCursor title(f.view().document());
    title.setPosition(1);
    QTextCharFormat format = title.charFormat();
    EXPECT_TRUE(format.fontItalic());
    EXPECT_TRUE(format.fontUnderline());
    EXPECT_EQ(format.font().pixelSize(), 19);
    EXPECT_EQ(format.font().families().value(0), "Times New Roman");
    EXPECT_EQ(format.foreground().color().name(), QColor(Qt::red).name());
    EXPECT_EQ(f.view().document()->firstBlock().blockFormat().alignment() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    QTextCursor body(f.view().document());
    body.setPosition(8);
    EXPECT_FALSE(body.charFormat().fontItalic());
}

TEST(RichTextView, PlacedCaretIsScrolledIntoView) {
    RichFixture f;
    std::string text;
    for (int i = 1; i <= 60; ++i)
        text += "Line " + std::to_string(i) + "\r\n";
    f.form.box->set_text(text);
    f.window->sync();
    EXPECT_EQ(f.view().verticalScrollBar()->value(), 0) << "new text starts at its top";
    int line_50 = static_cast<int>(text.find("Line 50"));
    f.form.box->set_sel_start(line_50);
    f.window->sync();
    EXPECT_GT(f.view().verticalScrollBar()->value(), 0);
    EXPECT_EQ(f.view().textCursor().position(), f.view().document_position(line_50));
    QRect caret = f.view().cursorRect();
    EXPECT_TRUE(f.view().viewport()->rect().contains(caret.center()));
}

TEST(RichTextView, CaretPlacedWhileHiddenIsScrolledIntoViewWhenShown) {
    RichFixture f;
    std::string text;
    for (int i = 1; i <= 60; ++i)
        text += "Line " + std::to_string(i) + "\r\n";
    f.form.box->hide();
    f.form.box->set_text(text);
    f.form.box->set_right_margin(280);
    f.form.box->set_sel_start(static_cast<int>(text.find("Line 40")));
    f.window->sync();
    f.form.box->show();
    f.window->sync();
    EXPECT_TRUE(f.view().viewport()->rect().contains(f.view().cursorRect().center()));
    EXPECT_EQ(f.view().lineWrapMode(), QTextEdit::FixedPixelWidth);
    EXPECT_EQ(f.view().lineWrapColumnOrWidth(), 280);
}

} // namespace
} // namespace cosmo::test
