/*
 * Tests for the rich text box's Qt view. layout_document_text turns the game's bytes, UTF-8 or
 * Windows-1252 with CRLF, CR or LF line ends, into the document's QString. It also builds a
 * position table that maps each byte index to a document index, with one extra entry for the end
 * of the text. Long paragraphs are broken into lines for the view. The view tests set text, a
 * selection or formats on the game's RichTextBox, sync the window, and then inspect the
 * RichTextView's document, caret, wrap mode and scroll bar. A long text is filled in over several
 * turns of the event loop.
 */
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/headless/headless_host.h"
#include "platform/qt/form_window.h"
#include "platform/qt/picture_cache.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/rich_text_view.h"

#include <QApplication>
#include <QRegularExpression>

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
    // A CR LF pair maps both bytes to one newline: in a CR LF b, a is at 0, both CR and LF are at
    // 1, b is at 2 and the end is at 3. Both bytes of the UTF-8 é map to 3. A lone CR also becomes
    // a newline.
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

TEST(DocumentText, LongParagraphsAreBrokenIntoLinesForTheView) {
    // Every line of the document stays within the longest paragraph; breaks
    // take the place of blanks where there are blanks, so positions stay, and
    // are added where there are none, moving later positions on.
    const int longest = longest_paragraph;
    // The words reach at least five times longest_paragraph, and the unbroken run is three times
    // longest_paragraph plus 7 bytes.
    std::string words;
    while (words.size() < 5u * static_cast<std::size_t>(longest))
        words += "Saturn has rings ";
    const std::string unbroken(3u * static_cast<std::size_t>(longest) + 7, 'x');
    const std::string short_after = "\r\nshort";
    struct Case {
        const char* what;
        std::string text;
        bool positions_kept;
    };
    const Case cases[] = {
        {"words", words + short_after, true},
        {"no blanks", unbroken + short_after, false},
        {"no blanks, characters beyond 16 bits",
         [&] {
             std::string stars;
             // Each star is 4 UTF-8 bytes and one character beyond 16 bits, which takes two
             // QString units; a break must not fall between those units.
             while (stars.size() < 12u * static_cast<std::size_t>(longest))
                 stars += "\xf0\x9f\x8c\x9f";
             return stars;
         }(),
         false},
    };
    for (const Case& c : cases) {
        const DocumentText doc = layout_document_text(c.text);
        const QString unbroken_text = to_qstring(c.text).replace(QLatin1String("\r\n"), "\n");
        for (const QStringView line : QStringView(doc.text).split(QLatin1Char('\n')))
            EXPECT_LE(line.size(), longest) << c.what;
        QString without_breaks = doc.text;
        if (c.positions_kept) {
            // With blanks, the breaks replace spaces, so the length is unchanged and any differing
            // character was a space.
            EXPECT_EQ(doc.text.size(), unbroken_text.size()) << c.what;
            for (int i = 0; i < static_cast<int>(doc.text.size()); ++i) {
                if (doc.text[i] != unbroken_text[i]) {
                    EXPECT_EQ(unbroken_text[i], QLatin1Char(' ')) << c.what;
                }
            }
        } else {
            // Without blanks, breaks are added: the text grows, and removing every newline from
            // both texts gives the same string.
            EXPECT_GT(doc.text.size(), unbroken_text.size()) << c.what;
            EXPECT_EQ(without_breaks.remove(QLatin1Char('\n')),
                      QString(unbroken_text).remove(QLatin1Char('\n')))
                << c.what;
            // The regex matches a high surrogate followed by a break, which would mean a character
            // was split.
            EXPECT_FALSE(doc.text.contains(QRegularExpression("[\\x{D800}-\\x{DBFF}]\\n")))
                << c.what << ": a break splits a character";
        }
        // Every character of the game's text is found at its position.
        for (std::size_t i = 0; i + 1 < doc.position.size(); ++i) {
            const char ch = c.text[i];
            // Line ends, bytes of longer characters, and blanks that became breaks.
            if (ch == '\r' || ch == '\n' || ch == ' ' || static_cast<unsigned char>(ch) >= 0x80)
                continue;
            ASSERT_EQ(doc.text[doc.position[i]], QLatin1Char(ch)) << c.what << " at " << i;
        }
        EXPECT_EQ(doc.position.back(), doc.text.size()) << c.what;
    }
}

class EssayForm : public Form {
  public:
    explicit EssayForm(Desktop& d) : Form(d, "essay_form") {}
    // Set in build, so tests can reach the game's box directly.
    RichTextBox* box = nullptr;

  protected:
    void build() override {
        box = &add_rich_text_box("essay_rich");
        // The box is placed at 10,10 and is 300 by 80 pixels.
        box->move(10, 10, 300, 80);
    }
};

// Members are built in the order they are declared, so the desktop gets the host and the form gets
// the desktop. The window is destroyed before the cache and form it was given. The form is shown
// before its window is built, and the window syncs before it is shown.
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
    // view_of's widget for the rich box is taken to be a RichTextView.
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
        // The cursor goes one past the character because charFormat reports the format of the
        // character before the cursor.
        c.setPosition(doc.position[static_cast<std::size_t>(i)] + 1);
        if (c.charFormat().fontWeight() < QFont::Bold) continue;
        // A bold byte that directly follows the last span lengthens it; otherwise it starts a new
        // (start, length) span in game positions.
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
    // The bold span must match both the game's own record and the selected 9 bytes. The selection
    // must map back through document_position to the same words. Three CR LF pairs give four
    // blocks.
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
    // The first five bytes, Title, get the formats. 28 half-points is 14 points, and the expected
    // pixel size is 19: 14 points at 96 pixels per inch is about 18.7.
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
    // Position 1 reads the first character, T; position 8 reads inside body, which has no formats.
    title.setPosition(1);
    QTextCharFormat format = title.charFormat();
    EXPECT_TRUE(format.fontItalic());
    EXPECT_TRUE(format.fontUnderline());
    EXPECT_EQ(format.font().pixelSize(), 19);
    EXPECT_EQ(format.font().families().value(0), "Times New Roman");
    EXPECT_EQ(format.foreground().color().name(), QColor(Qt::red).name());
    // The alignment is masked to its horizontal part because the block's alignment may carry other
    // flags.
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
    // A right margin of 280 gives wrapping at a fixed 280-pixel width.
    f.form.box->set_right_margin(280);
    f.form.box->set_sel_start(static_cast<int>(text.find("Line 40")));
    f.window->sync();
    f.form.box->show();
    f.window->sync();
    EXPECT_TRUE(f.view().viewport()->rect().contains(f.view().cursorRect().center()));
    EXPECT_EQ(f.view().lineWrapMode(), QTextEdit::FixedPixelWidth);
    EXPECT_EQ(f.view().lineWrapColumnOrWidth(), 280);
}

TEST(RichTextView, ALongDocumentShowsItsStartAtOnceAndTheRestBetweenEvents) {
    RichFixture f;
    std::string text;
    for (int i = 1; i <= 20000; ++i)
        text += "Line " + std::to_string(i) + " of a long help page\r\n";
    f.form.box->set_text(text);
    f.window->sync();
    // After one sync only part of the text is in the document, less than half the bytes. The loop
    // gives the rest at most 10000 event turns, so a fill that never ends fails instead of
    // hanging.
    EXPECT_TRUE(f.view().filling());
    EXPECT_LT(f.view().document()->characterCount(), static_cast<int>(text.size()) / 2);
    EXPECT_TRUE(f.view().document()->toPlainText().startsWith("Line 1 of"));
    for (int events = 0; f.view().filling() && events < 10000; ++events)
        QApplication::processEvents();
    EXPECT_FALSE(f.view().filling());
    EXPECT_EQ(f.view().document()->toPlainText(), layout_document_text(text).text);
    // A caret placed anywhere finds its text there.
    const int line_19999 = static_cast<int>(text.find("Line 19999 "));
    // Setting the text again with a caret far down must fill the document at once, so the caret
    // lands on its real line.
    f.form.box->set_text(text);
    f.form.box->set_sel_start(line_19999);
    f.window->sync();
    EXPECT_FALSE(f.view().filling());
    QTextCursor c(f.view().document());
    c.setPosition(f.view().document_position(line_19999));
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    EXPECT_EQ(c.selectedText(), "Line 19999 of a long help page");
}

} // namespace
} // namespace cosmo::test
