/*
 * Lays out the score summary window on a Form and returns the controls that later code needs in a
 * SummaryControls. SummaryBuilder adds shapes, labels and buttons. Each SummaryPanel is a frame
 * shape plus the controls recorded as its members, so they can be shown, hidden, moved and raised
 * together. A ShadowedLabel pairs a label with a black copy one pixel down and right.
 * build_summary_controls runs the builders in a fixed order: score boxes, rank ladders, lower
 * part, then the promotion panel, which comes last and starts hidden. It then adds a timer.
 */
#include "players/score_summary_layout.h"

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/units.h"
#include "records/ranks.h"
#include "session/app_form.h"

#include <string>

namespace cosmo {

bool SummaryPanel::visible() const {
    // A panel without a frame counts as hidden, whatever its members show.
    return frame && frame->visible();
}

void SummaryPanel::set_visible(bool visible) {
    // Members are changed even when there is no frame.
    if (frame) frame->set_visible(visible);
    for (Control* c : members)
        c->set_visible(visible);
}

void SummaryPanel::move_to(int left, int top) {
    // Members are shifted by the frame's own offset, so the layout inside the panel is kept. For
    // example, moving a frame at (8, 62) to (100, 62) gives dx = 92, and a member at left 16 goes
    // to 108. Without a frame nothing moves.
    if (!frame) return;
    const int dx = left - frame->left();
    const int dy = top - frame->top();
    frame->move(left, top);
    for (Control* c : members)
        c->move(c->left() + dx, c->top() + dy);
}

void SummaryPanel::bring_to_front() {
    // The frame is raised first, then the members in the order they were added, so members end
    // over the frame and each shadow stays under the label added after it.
    if (frame) frame->bring_to_front();
    for (Control* c : members)
        c->bring_to_front();
}

void ShadowedLabel::set_caption(const std::string& caption) const {
    label->set_caption(caption);
    black->set_caption(caption);
}

void ShadowedLabel::move_to(int left, int top) const {
    label->move(left, top);
    // The shadow sits one pixel right and one pixel down.
    black->move(left + 1, top + 1);
}

void ShadowedLabel::set_visible(bool visible) const {
    label->set_visible(visible);
    black->set_visible(visible);
}

namespace {

// The window's palette: yellow and white writing with black shadows on the
// galaxy, panels framed in a pale sky blue.
constexpr int panel_border = rgb(120, 170, 255);
// The opaque dark blue behind the promotion announcement.
constexpr int promotion_back = rgb(10, 16, 60);

// Bold unless asked otherwise.
Font arial(double size, bool bold = true) {
    return Font {"Arial", size, bold, false};
}

struct Box {
    int left;
    int top;
    int width;
    int height;
};

// Lays the controls of the window and records which panel each sits on.
class SummaryBuilder {
  public:
    // The builder holds a reference to the form and must not outlive it.
    explicit SummaryBuilder(Form& form) : form_ {form} {}

    // The frame has a transparent back so the window's picture shows through. The returned panel
    // starts with no members.
    SummaryPanel panel(const char* name, Box box) {
        Shape& frame = form_.add_shape(name);
        frame.move(box.left, box.top, box.width, box.height);
        frame.set_shape(ShapeType::rectangle);
        frame.set_border_style(BorderStyle::solid);
        frame.set_border_width(2);
        frame.set_border_color(panel_border);
        frame.set_back_style(BackStyle::transparent);
        SummaryPanel p;
        p.frame = &frame;
        return p;
    }

    Label& label(SummaryPanel* on, const std::string& name, int index, const std::string& caption,
                 Box box, const Font& font, int color, Alignment alignment = Alignment::left) {
        Label& l = form_.add_label(name, index);
        l.move(box.left, box.top, box.width, box.height);
        l.set_caption(caption);
        l.set_font(font);
        l.set_fore_color(color);
        l.set_back_style(BackStyle::transparent);
        l.set_alignment(alignment);
        if (on) on->members.push_back(&l);
        return l;
    }

    // The shadow first, so that the label itself is drawn in front of it.
    ShadowedLabel shadowed(SummaryPanel* on, const std::string& name, const std::string& black_name,
                           const std::string& caption, Box box, const Font& font, int color,
                           Alignment alignment = Alignment::left, int index = -1) {
        ShadowedLabel s;
        // The shadow box is the given box offset by one pixel right and one down.
        Box behind {box.left + 1, box.top + 1, box.width, box.height};
        s.black = &label(on, black_name, index, caption, behind, font, black, alignment);
        s.black->set_decorative(true); // a reader reads the caption once
        s.label = &label(on, name, index, caption, box, font, color, alignment);
        return s;
    }

    CommandButton& button(const char* name, const std::string& caption, Box box) {
        CommandButton& b = form_.add_button(name);
        b.move(box.left, box.top, box.width, box.height);
        b.set_caption(caption);
        b.set_font(arial(11));
        return b;
    }

    Form& form() const { return form_; }

  private:
    Form& form_;
};

// Column and row lines of the design, in pixels. The window's inside is
// about 714 x 516 pixels below its menu bar.
constexpr int left_column = 8;
// Columns: middle_column 236 = 8 + 220 + 8, and last_column 475 = 236 + 231 + 8, so the columns
// are 8 pixels apart.
constexpr int column_width = 220;
constexpr int middle_column = 236;
constexpr int last_column = 475;
constexpr int ladder_width = 231;
constexpr int ladder_top = 96;
// Eight rungs of 23 pixels from 96 reach 280, inside panels_bottom of 288.
constexpr int ladder_row = 23;
constexpr int panels_bottom = 288;
// The second caption spans from 16 (left_column + 8) for 96 pixels, ending at 112, where each
// number begins.
constexpr int score_design_left = 112;

void build_score_boxes(SummaryBuilder& b, SummaryControls& c) {
    // The title panel spans from 8 to 54; the first score box starts at 62.
    c.first_panel_container = b.panel("first_panel_container", {left_column, 8, column_width, 46});
    b.shadowed(&c.first_panel_container, "score_summary_header", "score_summary_black",
               b.form().tx("ShowScoresForm", "Score Summary"), {left_column, 15, column_width, 32},
               arial(18), yellow, Alignment::center);

    struct ScoreBox {
        const char* panel;
        const char* first;
        const char* first_black;
        const char* first_caption;
        const char* second;
        const char* second_black;
        const char* second_caption;
        const char* number;
        const char* number_black;
    };
    const ScoreBox boxes[] = {
        {"this_game_container", "this_label", "this_black", text_noop("ShowScoresForm", "This"),
         "game_label", "game_black", text_noop("ShowScoresForm", "Game"), "player_score",
         "player_score_black"},
        {"your_highest_score_container", "your_highest_label", "your_highest_black",
         text_noop("ShowScoresForm", "Your Highest"), "score_label", "score_black",
         text_noop("ShowScoresForm", "Score"), "player_highest_score",
         "player_highest_score_black"},
        {"your_last_10_game_container", "your_last_10_game_label", "your_last_10_game_black",
         text_noop("ShowScoresForm", "Your Last 10 Game"), "average_label", "average_black",
         text_noop("ShowScoresForm", "Average"), "player_average_score",
         "player_average_score_black"},
    };
    // panels and numbers are parallel to boxes, one entry per score box.
    SummaryPanel* panels[] = {&c.this_game_container, &c.your_highest_score_container,
                              &c.your_last_10_game_container};
    ShadowedLabel* numbers[] = {&c.player_score, &c.player_highest_score, &c.player_average_score};
    // Each box: its first caption across the top, the second one below it on
    // the left, and the number beside the second.
    int top = 62;
    // Boxes start at 62, 140 and 218, each 70 pixels high with an 8-pixel gap. The last ends at
    // 288, which is panels_bottom.
    for (int i = 0; i < 3; ++i) {
        const ScoreBox& d = boxes[i];
        *panels[i] = b.panel(d.panel, {left_column, top, column_width, 70});
        ShadowedLabel first = b.shadowed(
            panels[i], d.first, d.first_black, b.form().tx("ShowScoresForm", d.first_caption),
            {left_column + 8, top + 6, column_width - 16, 22}, arial(12), white);
        // Only the third box's first caption is kept, as your_last_10_game.
        if (i == 2) c.your_last_10_game = first;
        b.shadowed(panels[i], d.second, d.second_black,
                   b.form().tx("ShowScoresForm", d.second_caption),
                   {left_column + 8, top + 40, 96, 22}, arial(12), white);
        *numbers[i] = b.shadowed(panels[i], d.number, d.number_black, "",
                                 {score_design_left, top + 29, 104, 36}, arial(22), yellow);
        top += 78;
    }
}

void build_ladder(SummaryBuilder& b, SummaryControls& c, SummaryPanel& panel, int column,
                  int first_label) {
    // Label indices are first_label + k, so the middle ladder uses 0 to 7 and the last ladder 8 to
    // 15 of the same control arrays.
    for (int k = 0; k < 8; ++k) {
        const int i = first_label + k;
        // Rank 0 at the foot of the ladder, the highest rank at its top.
        const int row_top = ladder_top + (7 - k) * ladder_row;
        const std::string caption =
            b.form().tx("Ranks", std::string {ladder_caption(i, RankScale::game)}.c_str());
        ShadowedLabel rung = b.shadowed(&panel, "rank_name_label", "rank_name_background", caption,
                                        {column + 16, row_top, ladder_width - 24, ladder_row},
                                        arial(11), white, Alignment::left, i);
        c.rank_name_label[static_cast<std::size_t>(i)] = rung.label;
        c.rank_name_background[static_cast<std::size_t>(i)] = rung.black;
    }
}

void build_rank_panels(SummaryBuilder& b, SummaryControls& c) {
    // Top 8, height 280: the panel ends at panels_bottom.
    c.middle_panel = b.panel("middle_panel", {middle_column, 8, ladder_width, panels_bottom - 8});
    c.level_number =
        b.shadowed(&c.middle_panel, "level_number_label", "level_number_black", "",
                   {middle_column, 14, ladder_width, 30}, arial(18), yellow, Alignment::center);
    b.shadowed(&c.middle_panel, "rank_permanance", "rank_permanance_black",
               b.form().tx("ShowScoresForm", "This Game"), {middle_column, 48, ladder_width, 20},
               arial(12), white, Alignment::center);
    // Both ladders' "Rank" headings share one control array, as indices 0 and 1.
    b.shadowed(&c.middle_panel, "rank_label", "rank_background_label",
               b.form().tx("ShowScoresForm", "Rank"), {middle_column, 68, ladder_width, 20},
               arial(12), white, Alignment::center, 0);
    build_ladder(b, c, c.middle_panel, middle_column, 0);

    // Without a level title the last panel starts lower, its two heading
    // lines level with those of the middle panel.
    c.last_panel = b.panel("last_panel", {last_column, 40, ladder_width, panels_bottom - 40});
    c.rank_for_10 =
        b.shadowed(&c.last_panel, "rank_for_10_label", "rank_for_10_black",
                   b.form().tx("ShowScoresForm", "For Your Last 6 Games"),
                   {last_column, 48, ladder_width, 20}, arial(12), white, Alignment::center);
    b.shadowed(&c.last_panel, "rank_label", "rank_background_label",
               b.form().tx("ShowScoresForm", "Rank"), {last_column, 68, ladder_width, 20},
               arial(12), white, Alignment::center, 1);
    build_ladder(b, c, c.last_panel, last_column, 8);
}

void build_lower_part(SummaryBuilder& b, SummaryControls& c) {
    Form& f = b.form();
    // 475 + 231 − 8 = 698, from the left column to the last panel's right edge at 706.
    const int width = last_column + ladder_width - left_column;
    Shape& shape1 = f.add_shape("Shape1");
    // A yellow box from 298 to 346 around the list of highest scores.
    shape1.move(left_column, 298, width, 48);
    shape1.set_border_color(yellow);
    shape1.set_border_width(1);

    c.high_scores_label =
        &b.label(nullptr, "high_scores_label", -1, f.tx("ShowScoresForm", "Your Highest Scores:"),
                 {left_column + 8, 302, width - 16, 42}, arial(12), yellow);

    Line& line1 = f.add_line("Line1");
    line1.move(left_column, 358, width, 0);
    line1.set_border_color(panel_border);
    line1.set_border_width(2);

    b.label(nullptr, "Label1", -1,
            f.tx("ShowScoresForm", "To play again at a different level, use the menu at the top."),
            {left_column, 366, width, 20}, arial(11), white, Alignment::center);

    // The two 240-pixel buttons, at 97 and 377, span 97 to 617, centred on 357, the middle of the
    // 714-pixel inside.
    c.play_again_command =
        &b.button("PLAY_AGAIN_COMMAND", f.tx("ShowScoresForm", "Play the same level again."),
                  {97, 396, 240, 44});
    c.play_next_level_command =
        &b.button("play_next_level_command", f.tx("ShowScoresForm", "Advance to the next level."),
                  {377, 396, 240, 44});

    Line& line2 = f.add_line("Line2");
    line2.move(left_column, 456, width, 0);
    line2.set_border_color(panel_border);
    line2.set_border_width(2);

    Image& status_bar = f.add_image("status_bar_image");
    // The status bar runs across the full inside width, from 490 to 516 at the window's bottom.
    status_bar.move(0, 490, 714, 26);
    status_bar.set_stretch(true);
    status_bar.set_picture("status_bar.bmp");
    c.unsaved_game_label = &b.label(nullptr, "unsaved_game_label", -1, "", {8, 493, 698, 20},
                                    arial(10), yellow, Alignment::center);
    // Hidden until other code has something to say in it.
    c.unsaved_game_label->hide();

    add_hand_icon(f);
}

// The promotion announcement covers the whole window; it is laid out of the
// way here and moved into place by the load step.
void build_promotion_panel(SummaryBuilder& b, SummaryControls& c) {
    const int left = 0;
    const int top = 0;
    // 724 × 600 is larger than the 714 × 516 inside, so the panel covers the whole window.
    const int width = 724;
    const int height = 600;
    SummaryPanel& p = c.promotion_screen_container;
    p = b.panel("Promotion_screen_container", {left, top, width, height});
    // Laid over the window's edges, a border would show only as a stray line.
    p.frame->set_border_style(BorderStyle::none);
    p.frame->set_back_style(BackStyle::opaque);
    p.frame->set_back_color(promotion_back);

    Image& image5 = b.form().add_image("Image5");
    // Centred across the panel: (724 − 160) / 2 = 282.
    image5.move(left + (width - 160) / 2, top + 66, 160, 160);
    image5.set_stretch(true);
    image5.set_picture("promotion.png");
    // The builder adds no images, so the image is made a member of the panel by hand.
    p.members.push_back(&image5);

    c.congratulations_label =
        &b.label(&p, "congratulations_label", -1,
                 b.form().tx("ShowScoresForm", "Congratulations, player_name!!!"),
                 {left, top + 276, width, 40}, arial(24), yellow, Alignment::center);
    b.label(&p, "promotion_label", -1, b.form().tx("ShowScoresForm", "You've been promoted..."),
            {left, top + 324, width, 30}, arial(18), white, Alignment::center);
    c.old_rank_label =
        &b.label(&p, "old_rank_label", -1, b.form().tx("ShowScoresForm", "Your old rank was"),
                 {left, top + 366, width, 28}, arial(15, false), white, Alignment::center);
    c.new_rank_label =
        &b.label(&p, "new_rank_label", -1, b.form().tx("ShowScoresForm", "Your new rank is"),
                 {left, top + 400, width, 28}, arial(15), yellow, Alignment::center);
    b.label(&p, "good_work_label", -1, b.form().tx("ShowScoresForm", "Keep up the good work!!!"),
            {left, top + 448, width, 32}, arial(18), white, Alignment::center);
    // The panel is hidden only after every member has been added, so all of them start hidden.
    p.set_visible(false);
}

} // namespace

SummaryControls build_summary_controls(Form& form) {
    SummaryBuilder b {form};
    SummaryControls c;
    build_score_boxes(b, c);
    build_rank_panels(b, c);
    build_lower_part(b, c);
    build_promotion_panel(b, c);
    c.timer1 = &form.add_timer("Timer1", 500);
    return c;
}

} // namespace cosmo
