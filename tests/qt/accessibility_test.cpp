// The accessible objects a screen reader reads, in the program's own process.
#include "focus_board.h"

#include "platform/qt/canvas.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace cosmo::test {
namespace {

// The canvas's children by name, as a reader lists them.
std::vector<QAccessibleInterface*> children_of(Canvas& canvas) {
    std::vector<QAccessibleInterface*> out;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&canvas);
    if (!iface) return out;
    for (int i = 0; i < iface->childCount(); ++i)
        out.push_back(iface->child(i));
    return out;
}

QAccessibleInterface* named(const std::vector<QAccessibleInterface*>& children,
                            const QString& name) {
    for (QAccessibleInterface* c : children)
        if (c && c->text(QAccessible::Name) == name) return c;
    return nullptr;
}

TEST(Accessibility, CardsButtonsAndTextsHaveRolesAndNames) {
    RenderedBoard r;
    r.desktop.describe_picture = [](const std::string&) { return std::string {"Saturn"}; };
    auto children = children_of(r.window->canvas());

    QAccessibleInterface* mars = named(children, "Mars, Saturn");
    ASSERT_NE(mars, nullptr) << "the card reads its title and its picture";
    EXPECT_EQ(mars->role(), QAccessible::Button);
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
    EXPECT_EQ(r.window->canvas().mapToGlobal(QPoint(0, 0)) + QPoint(48, 48),
              mars->rect().topLeft());
    EXPECT_EQ(children.size(), 4u) << "two cards, the score and the button; frames say nothing";
}

TEST(Accessibility, ChosenCardAndFocusShowInTheState) {
    RenderedBoard r;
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
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(r.form.events, (std::vector<std::string> {"card 0"}));
}

TEST(Accessibility, ACardThatGoesIsNoLongerRead) {
    RenderedBoard r;
    auto before = children_of(r.window->canvas());
    QAccessibleInterface* mars = named(before, "Mars, Picture");
    ASSERT_NE(mars, nullptr);
    r.form.title(0).hide();
    r.form.card(0).hide();
    r.window->sync();
    EXPECT_EQ(named(children_of(r.window->canvas()), "Mars, Picture"), nullptr);
    EXPECT_EQ(mars->text(QAccessible::Name), "") << "an old handle reads nothing, safely";
    r.form.unload();
    EXPECT_FALSE(mars->isValid());
}

TEST(Accessibility, TextPutInByAnAssistiveToolReachesTheGame) {
    RenderedForm r {true};
    auto* text = qobject_cast<QLineEdit*>(r.window->view_of(r.form.control("name_text")));
    ASSERT_NE(text, nullptr);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(text);
    ASSERT_NE(iface, nullptr);
    ASSERT_NE(iface->editableTextInterface(), nullptr);
    iface->editableTextInterface()->insertText(0, QStringLiteral("Ada"));
    EXPECT_EQ(static_cast<TextBox&>(r.form.control("name_text")).text(), "Ada");
    EXPECT_EQ(r.form.events, (std::vector<std::string> {"change Ada"}));
    r.sync(); // the text the game shows does not come back as a change
    EXPECT_EQ(r.form.events.size(), 1u);
}

} // namespace
} // namespace cosmo::test
