#pragma once

#include "platform/speaker_button.h"
#include "session/app_form.h"
#include "session/game_menus.h"
#include "study/solarez_study_controls.h"

namespace cosmo {

// The study level (Level S): pages through the subjects of the chosen subject
// area, one a load, showing each one's name, picture and essay with the
// sentences behind its clues in bold. The window is unloaded and loaded again
// for every page; the page counter is the program-wide round_number.
class SolarezStudy : public AppForm {
  public:
    explicit SolarezStudy(Session& session);

    // What the page on show is: its number, the number of pages of the area
    // and the subject (0 when the catalogue has no subject for the page).
    struct Page {
        int number = 0;
        int count = 0;
        int subject = 0;
    };
    const Page& page() const { return page_; }

  protected:
    void build() override;
    void on_load() override;
    bool on_query_unload(bool by_user) override;
    // Escape goes back to the main menu.
    void on_escape() override;

  private:
    // The page's content (solarez_study_page.cpp).
    void show_essay_of_page();
    void show_name_and_picture();
    void place_buttons();

    // Buttons (solarez_study.cpp).
    void play_again_click();
    void play_first_level_click();
    void start_over_in_area();

    GameMenus menus_;
    StudyControls c_;
    // Reads the page's essay aloud.
    SpeakerButton speaker_;
    Page page_;
    // The page button offers to go through the area again (on its last page)
    // rather than to show the next essay.
    bool offers_review_again_ = false;
};

} // namespace cosmo
