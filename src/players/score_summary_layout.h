#pragma once

#include <array>
#include <string>
#include <vector>

namespace cosmo {

class CommandButton;
class Control;
class Form;
class Image;
class Label;
class Shape;
class Timer;

// A group of controls shown on one panel. The window model has no container
// control, so a panel is its frame (a shape) plus the controls laid on it:
// hiding the panel hides them, moving it moves them with it.
struct SummaryPanel {
    Shape* frame = nullptr;
    std::vector<Control*> members;

    bool visible() const;
    void set_visible(bool visible);
    // Moves the frame to (left, top) and every member by the same distance.
    void move_to(int left, int top);
    // Brings the frame, then its members, in front of every other control.
    void bring_to_front();
};

// A label with its black shadow twin one pixel right and below.
struct ShadowedLabel {
    Label* label = nullptr;
    Label* black = nullptr;

    // Same caption on both.
    void set_caption(const std::string& caption) const;
    // Moves the label and lays the twin one pixel right and below it.
    void move_to(int left, int top) const;
    void set_visible(bool visible) const;
};

// The controls of the score summary the load step and the timer work with.
struct SummaryControls {
    SummaryPanel first_panel_container;
    SummaryPanel this_game_container;
    SummaryPanel your_highest_score_container;
    SummaryPanel your_last_10_game_container;
    SummaryPanel middle_panel;
    SummaryPanel last_panel;
    SummaryPanel promotion_screen_container;

    ShadowedLabel player_score;
    ShadowedLabel player_highest_score;
    ShadowedLabel player_average_score;
    ShadowedLabel your_last_10_game;
    ShadowedLabel level_number;
    ShadowedLabel rank_for_10;
    std::array<Label*, 16> rank_name_label {};
    std::array<Label*, 16> rank_name_background {};
    Label* high_scores_label = nullptr;
    // Over the status bar: says that this game could not be saved, and why.
    Label* unsaved_game_label = nullptr;

    Label* congratulations_label = nullptr;
    Label* old_rank_label = nullptr;
    Label* new_rank_label = nullptr;

    CommandButton* play_again_command = nullptr;
    CommandButton* play_next_level_command = nullptr;
    Timer* timer1 = nullptr;
};

// The size of the score summary window in twips.
inline constexpr int summary_width_twips = 10800;
inline constexpr int summary_height_twips = 8400;

// Where the score labels go for a number below 1000 (their design place
// suits four digits).
inline constexpr int short_score_left = 127;

// Builds every control of the score summary in its design state (the menu
// bar apart) and returns the ones the window works with.
SummaryControls build_summary_controls(Form& form);

} // namespace cosmo
