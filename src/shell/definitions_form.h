#pragma once

#include "platform/rich_text.h"
#include "session/app_form.h"

#include <array>
#include <optional>
#include <string>

namespace cosmo {

class Label;
class RichTextBox;
class CommandButton;

// The help window: one of four help documents, opened on top of the window
// whose Help menu asked for it, closed with OK.
class DefinitionsForm : public AppForm {
  public:
    explicit DefinitionsForm(Session& session);

  protected:
    void build() override;
    void on_load() override;
    // Escape closes the viewer as OK does.
    void on_escape() override { ok_clicked(); }

  private:
    void ok_clicked();

    std::array<std::string, 4> title_ {};
    std::array<std::optional<RichText>, 4> read_documents_ {};
    std::string documents_language_;
    Label* definition_label_ = nullptr;
    std::array<RichTextBox*, 4> explanation_ {};
    CommandButton* ok_button_ = nullptr;
};

} // namespace cosmo
