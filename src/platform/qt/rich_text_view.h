#pragma once

#include "platform/rich_text.h"

#include <QString>
#include <QTextEdit>

#include <cstdint>
#include <string_view>
#include <vector>

namespace cosmo {

class RichTextBox;

// The game counts a paragraph end (CR LF) as two characters, the document as
// one. This is the document's text and, for every position in the game's
// text (one past the end included), the matching document position.
struct DocumentText {
    QString text;
    std::vector<int> position;
};
DocumentText layout_document_text(std::string_view bytes);

// A read-only rich-text box filled from the game's formatted text.
class RichTextView : public QTextEdit {
  public:
    RichTextView(RichTextBox& box, QWidget* parent);
    void sync();
    // The document position of a position in the game's text.
    int document_position(int model_position) const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void fill();
    void place_caret();

    RichTextBox& box_;
    std::uint64_t shown_serial_ = 0;
    bool filled_ = false;
    std::uint64_t shown_caret_serial_ = 0;
    bool scroll_when_shown_ = false;
    std::vector<int> position_;
};

} // namespace cosmo
