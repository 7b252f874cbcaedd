// The accessible objects a screen reader reads, in the program's own process.
#include "focus_board.h"

#include "platform/chart.h"
#include "platform/qt/canvas.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>

#include <algorithm>

#include <gtest/gtest.h>

namespace cosmo::test {
namespace {

// The canvas's children by name, as a reader lists them.
std::vector<QAccessibleInterface*> children_of(Canvas& canvas) {
    std::vector<QAccessibleInterface*> out;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&canvas);
    // Without an interface for the canvas the result is empty, so a later lookup by name finds
    // nothing instead of dereferencing null.
    if (!iface) return out;
    // An entry may be null when child(i) returns none, which is why named and the order test check
    // each pointer before use.
    for (int i = 0; i < iface->childCount(); ++i)
        out.push_back(iface->child(i));
    return out;
}

// Linear search on the accessible Name. With duplicate names only the earliest in reading order is
// found, and null comes back when none matches.
QAccessibleInterface* named(const std::vector<QAccessibleInterface*>& children,
                            const QString& name) {
    for (QAccessibleInterface* c : children)
        if (c && c->text(QAccessible::Name) == name) return c;
    return nullptr;
}

TEST(Accessibility, CardsButtonsAndTextsHaveRolesAndNames) {
    RenderedBoard r;
    // Every picture is described as "Saturn", so a card's name reads as its title, a comma, then
    // that description, as in "Mars, Saturn".
    r.desktop.describe_picture = [](const std::string&) { return std::string {"Saturn"}; };
    auto children = children_of(r.window->canvas());

    QAccessibleInterface* mars = named(children, "Mars, Saturn");
    ASSERT_NE(mars, nullptr) << "the card reads its title and its picture";
    EXPECT_EQ(mars->role(), QAccessible::Button);
    // The card is a checkable button that starts unchecked, because no card has been chosen yet.
    EXPECT_TRUE(mars->state().checkable);
    EXPECT_FALSE(mars->state().checked);
    EXPECT_TRUE(mars->state().focusable);
    EXPECT_NE(named(children, "A ringed giant, Saturn"), nullptr);

    QAccessibleInterface* score = named(children, "Total Score 0");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->role(), QAccessible::StaticText);

    QAccessibleInterface* button = named(children, "Continue");
    ASSERT_NE(button, nullptr) << "the real button is a child too";
    EXPECT_EQ(button->role(), QAccessible::Button);

    // The card's place on the screen is the card's.
    const QRect frame = CardBoardForm::frame_rect(0);
    EXPECT_TRUE(mars->rect().contains(r.window->canvas().mapToGlobal(frame.center())));
    // The card's accessible rectangle starts at the canvas origin in global coordinates shifted by
    // (48, 48).
    EXPECT_EQ(r.window->canvas().mapToGlobal(QPoint(0, 0)) + QPoint(48, 48),
              mars->rect().topLeft());
    // Five entries: two cards, the score, the button and the status line, with no child for any
    // frame.
    EXPECT_EQ(children.size(), 5u)
        << "two cards, the score, the button and the status line; frames say nothing";
}

// Painted controls and real widgets are read together, top to bottom and left
// to right, panel by panel, and the status line comes last.
TEST(Accessibility, ChildrenComeInReadingOrder) {
    RenderedBoard r;
    std::vector<QString> names;
    for (QAccessibleInterface* c : children_of(r.window->canvas()))
        names.push_back(c ? c->text(QAccessible::Name) : QString {});
    // With no describer set, each card's picture part reads "Picture", and the status line reads
    // as an empty name because nothing has been announced.
    EXPECT_EQ(names, (std::vector<QString> {"Mars, Picture", "A ringed giant, Picture",
                                            "Total Score 0", "Continue", ""}));
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(&r.window->canvas());
    // indexOfChild must invert child(): the interface for index 3, the Continue button, maps back
    // to 3.
    EXPECT_EQ(canvas->indexOfChild(canvas->child(3)), 3);
}

// What the game announces becomes the status line's name and text. (The
// notices readers get of each change are heard over AT-SPI by
// tests/a11y/play_by_ear.py: the offscreen platform passes none on.)
TEST(Accessibility, AnnouncementsChangeTheStatusLine) {
    RenderedBoard r;
    r.window->canvas().announce(QStringLiteral("MARS. Score 33."));
    r.window->canvas().announce(QStringLiteral("Score 20."));
    auto children = children_of(r.window->canvas());
    QAccessibleInterface* line = children.back();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->role(), QAccessible::StatusBar);
    // Only the second announcement remains, so each announce replaces the line's text rather than
    // adding to it.
    EXPECT_EQ(line->text(QAccessible::Name), "Score 20.");
    ASSERT_NE(line->textInterface(), nullptr);
    // An end offset of -1 must return the whole text.
    EXPECT_EQ(line->textInterface()->text(0, -1), "Score 20.");
    // The end offset is exclusive: positions 6 and 7 of "Score 20." hold "20".
    EXPECT_EQ(line->textInterface()->text(6, 8), "20");
    // Nine characters: "Score", a space, "20" and the full stop.
    EXPECT_EQ(line->textInterface()->characterCount(), 9);
    EXPECT_FALSE(line->state().focusable) << "it never takes the focus from the game";
}

TEST(Accessibility, AWindowIsAFrameNamedByItsTrimmedCaption) {
    RenderedBoard r;
    // The caption has blanks at both ends and long runs of inner blanks, and only the outer blanks
    // are trimmed from the name.
    r.form.set_caption(" Cosmolark           Level 1          Galaxies ");
    // sync pushes the form's new caption to the window before its interface is queried.
    r.window->sync();
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(r.window.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), "Cosmolark           Level 1          Galaxies");
}

// A chart reads as a table of (game, score) described by its bands; an
// essay's marked clue sentence as a heading beside the essay.
TEST(Accessibility, AChartIsATableAndAClueAHeading) {
    RenderedBoard r;
    {
        // The controls are added while this scope is open, and it closes at the brace before the
        // window syncs.
        Desktop::EventScope scope {r.desktop};
        Chart& chart = r.form.add<Chart>("progress_chart", -1);
        chart.move(40, 270, 300, 100);
        chart.set_range(0, 130);
        chart.set_points({90, 105});
        // The first two numbers of each band are its from and to values, as the expected
        // description reads them back.
        chart.set_bands({{0, 59, 0, "Novice"}, {60, 130, 0, "Learner"}});
        // The level 98 appears as "Average 98." at the end of the table's description.
        chart.set_level(98);
        RichTextBox& essay = r.form.add_rich_text_box("essay");
        essay.move(360, 270, 200, 100);
        essay.set_text("Mars is red. Its dust is rusty. It has two moons.");
        // The span from 13 to 18 starts at "Its" and ends inside the second sentence, yet the
        // heading must read that whole sentence.
        essay.set_marked_spans({{13, 18}});
    }
    r.window->sync();
    auto children = children_of(r.window->canvas());
    QAccessibleInterface* table = nullptr;
    QAccessibleInterface* heading = nullptr;
    // If two children shared a role, the later one would win.
    for (QAccessibleInterface* c : children) {
        if (c && c->role() == QAccessible::Table) table = c;
        if (c && c->role() == QAccessible::Heading) heading = c;
    }
    ASSERT_NE(table, nullptr);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 2);
    EXPECT_EQ(cells->columnCount(), 2);
    EXPECT_EQ(cells->columnDescription(0), "Game");
    EXPECT_EQ(cells->columnDescription(1), "Score");
    // Row 1 is the second game: its number reads "2", counted from one, and its score is the
    // second point, 105.
    EXPECT_EQ(cells->cellAt(1, 0)->text(QAccessible::Name), "2");
    EXPECT_EQ(cells->cellAt(1, 1)->text(QAccessible::Name), "105");
    EXPECT_EQ(cells->cellAt(1, 1)->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(table->text(QAccessible::Description),
              "Bands: Novice from 0 to 59, Learner from 60 to 130. Average 98.");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(QAccessible::Name), "Its dust is rusty.");
    // The heading follows its essay.
    auto at = [&](QAccessibleInterface* i) {
        // The lambda gives a child's index, or children.size() when the child is absent.
        return std::find(children.begin(), children.end(), i) - children.begin();
    };
    QAccessibleInterface* essay_view = nullptr;
    for (QAccessibleInterface* c : children)
        if (c && c->object() && c->role() != QAccessible::Button &&
            c->object() == r.window->view_of(*r.form.find("essay")))
            essay_view = c;
    ASSERT_NE(essay_view, nullptr);
    // The heading must sit directly after the essay's view in reading order.
    EXPECT_EQ(at(heading), at(essay_view) + 1);
}

TEST(Accessibility, ChosenCardAndFocusShowInTheState) {
    RenderedBoard r;
    // A frame border of 6 round card 1 is what makes that card chosen, giving the checked state
    // and the "chosen" description.
    r.form.frame(1).set_border_width(6);
    r.form.set_focus(&r.form.card(1));
    r.window->sync();
    auto children = children_of(r.window->canvas());
    QAccessibleInterface* giant = named(children, "A ringed giant, Picture");
    ASSERT_NE(giant, nullptr);
    EXPECT_TRUE(giant->state().checked);
    EXPECT_TRUE(giant->state().focused);
    EXPECT_EQ(giant->text(QAccessible::Description), "card, chosen");
    EXPECT_EQ(named(children, "Mars, Picture")->text(QAccessible::Description), "card");
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(&r.window->canvas());
    // The canvas reports the focused card as its focus child.
    EXPECT_EQ(canvas->focusChild(), giant);
}

TEST(Accessibility, PressingACardIsAClick) {
    RenderedBoard r;
    auto children = children_of(r.window->canvas());
    QAccessibleInterface* mars = named(children, "Mars, Picture");
    ASSERT_NE(mars, nullptr);
    QAccessibleActionInterface* action = mars->actionInterface();
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Pressing through the action interface must reach the form as the same "card 0" event that a
    // click raises.
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(r.form.events, (std::vector<std::string> {"card 0"}));
}

TEST(Accessibility, ACardThatGoesIsNoLongerRead) {
    RenderedBoard r;
    // The handle is taken before the card is hidden, so the test can later query a handle that has
    // gone stale.
    auto before = children_of(r.window->canvas());
    QAccessibleInterface* mars = named(before, "Mars, Picture");
    ASSERT_NE(mars, nullptr);
    r.form.title(0).hide();
    r.form.card(0).hide();
    // After sync the hidden card is gone from the canvas's children.
    r.window->sync();
    EXPECT_EQ(named(children_of(r.window->canvas()), "Mars, Picture"), nullptr);
    EXPECT_EQ(mars->text(QAccessible::Name), "") << "an old handle reads nothing, safely";
    r.form.unload();
    // Once the form unloads, the old handle reports itself invalid.
    EXPECT_FALSE(mars->isValid());
}

TEST(Accessibility, TextPutInByAnAssistiveToolReachesTheGame) {
    RenderedForm r {true};
    auto* text = qobject_cast<QLineEdit*>(r.window->view_of(r.form.control("name_text")));
    ASSERT_NE(text, nullptr);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(text);
    ASSERT_NE(iface, nullptr);
    ASSERT_NE(iface->editableTextInterface(), nullptr);
    // The text goes in at offset 0 through the widget's editable text interface, as an assistive
    // tool would put it in.
    iface->editableTextInterface()->insertText(0, QStringLiteral("Ada"));
    EXPECT_EQ(static_cast<TextBox&>(r.form.control("name_text")).text(), "Ada");
    EXPECT_EQ(r.form.events, (std::vector<std::string> {"change Ada"}));
    r.sync(); // the text the game shows does not come back as a change
    // Still a single event: sync writing the game's text back into the widget must not echo back
    // as a change.
    EXPECT_EQ(r.form.events.size(), 1u);
}

} // namespace
} // namespace cosmo::test
