#pragma once

namespace cosmo {

class CommandButton;
class Form;
class Image;
class Label;
class RichTextBox;
class Shape;

// The window size of solarez_study in twips: as large as Solarez, so that
// moving between the study level and the first game level keeps the window
// where it was.
inline constexpr int study_width_twips = 11820;
inline constexpr int study_height_twips = 8415;

// The page panel, in pixels. It is as tall as the window's client area allows
// (517 pixels under the menu bar), so that its frame shows whole.
inline constexpr int study_panel_left = 20;
inline constexpr int study_panel_top = 50;
inline constexpr int study_panel_width = 736;
inline constexpr int study_panel_height = 462;

// Where the page's parts sit on the panel.
inline constexpr int study_picture_size = 100;
inline constexpr int study_name_width = 120;
inline constexpr int study_essay_height = 280;
inline constexpr int study_button_top = 474;

// Every control of the study window, created in its design state by
// build_study_controls. The pointers are valid while the window is loaded.
struct StudyControls {
    Label* game_level_label = nullptr;
    Label* Problem_number_label = nullptr;
    Label* Label5 = nullptr; // "Note - Clues in the game appear in "
    Label* Label6 = nullptr; // "bold." in bold type

    Shape* Shape1 = nullptr; // Shape1(0), the page panel
    Label* capsule_title_background = nullptr;
    Label* capsule_title = nullptr;
    Image* Image1 = nullptr;
    RichTextBox* fact_list_rich = nullptr;

    CommandButton* play_again_command = nullptr;
    CommandButton* play_first_level_command = nullptr;
    CommandButton* CONTINUE_COMMAND = nullptr;
    Image* hand_icon_image = nullptr;
};

// Creates the window's controls (menus apart) in their design state.
StudyControls build_study_controls(Form& form);

} // namespace cosmo
