#pragma once

#include "platform/rich_text.h"

#include <QString>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace cosmo {

class RichTextBox;

// Paragraphs longer than this many characters are broken into lines for the
// view (see layout_document_text).
inline constexpr int longest_paragraph = 2000;

// The game counts a paragraph end (CR LF) as two characters, the document as
// one. This is the document's text and, for every position in the game's
// text (one past the end included), the matching document position. A
// paragraph longer than longest_paragraph characters is broken into lines of
// at most that length: at a blank where it has one, which keeps every
// position, otherwise by an added line end.
struct DocumentText {
    QString text;
    std::vector<int> position;
};
DocumentText layout_document_text(std::string_view bytes);

// A read-only rich-text box filled from the game's formatted text.
class RichTextView : public QTextEdit {
  public:
    RichTextView(RichTextBox& box, QWidget* parent);
    ~RichTextView() override;
    void sync();
    // True while part of a long document is still to be put in; the view
    // adds it between events.
    bool filling() const { return filling_ != nullptr; }
    // Puts the rest of the document in at once.
    void finish_filling();
    // The document position of a position in the game's text.
    int document_position(int model_position) const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    struct Filling;
    // Characters put in before the first paint, and then per step: a few
    // screens, and as much as takes a few tens of milliseconds.
    static constexpr int first_part = 20000;
    static constexpr int later_part = 50000;

    void fill();
    void fill_more();
    // Puts runs in at the cursor up to document position until (at least);
    // true once the whole text is in.
    bool append_text(QTextCursor& cursor, int until);
    QTextCharFormat char_format(Filling& filling, const CharFormat& format) const;
    void place_caret();
    // Scrolls the caret into view with the top line shown whole.
    void scroll_to_caret();
    void show_top_line_whole();

    RichTextBox& box_;
    std::uint64_t shown_serial_ = 0;
    bool filled_ = false;
    std::uint64_t shown_caret_serial_ = 0;
    bool scroll_when_shown_ = false;
    std::vector<int> position_;
    std::unique_ptr<Filling> filling_;
    QTimer fill_timer_;
};

} // namespace cosmo
