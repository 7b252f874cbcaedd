#include "platform/qt/message_box.h"
#include "platform/qt/qt_text.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace cosmo::test {
namespace {

TEST(MessageBox, ShowsTheStatedButtonsIconAndDefault) {
    struct Case {
        MessageButtons buttons;
        MessageIcon icon;
        int default_button;
        QMessageBox::StandardButtons shown;
        QMessageBox::StandardButton focus;
        QMessageBox::Icon qt_icon;
        int answer_when_closed;
    };
    const Case cases[] = {
        {MessageButtons::ok, MessageIcon::exclamation, 1, QMessageBox::Ok, QMessageBox::Ok,
         QMessageBox::Warning, answer_ok},
        {MessageButtons::yes_no, MessageIcon::question, 2, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::No, QMessageBox::Question, answer_no},
        {MessageButtons::yes_no, MessageIcon::exclamation, 1, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::Yes, QMessageBox::Warning, answer_yes},
        {MessageButtons::ok, MessageIcon::information, 1, QMessageBox::Ok, QMessageBox::Ok,
         QMessageBox::Information, answer_ok},
    };
    for (const Case& c : cases) {
        MessageBoxRequest request {"Prompt", "Title", c.buttons, c.icon, c.default_button};
        auto box = build_message_box(request);
        EXPECT_EQ(box->standardButtons(), c.shown);
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(box->standardButton(box->defaultButton()), c.focus);
        EXPECT_EQ(box->icon(), c.qt_icon);
        EXPECT_EQ(box->windowTitle(), "Title");
        EXPECT_EQ(message_box_answer(*box, request), c.answer_when_closed);
    }
}

TEST(MessageBox, ChosenButtonGivesItsCode) {
    MessageBoxRequest request {"Quit?", "Quit", MessageButtons::yes_no, MessageIcon::question, 2};
    for (auto [button, code] :
         {std::pair {QMessageBox::Yes, answer_yes}, {QMessageBox::No, answer_no}}) {
        auto box = build_message_box(request);
        box->button(button)->click();
        EXPECT_EQ(message_box_answer(*box, request), code);
    }
}

// On a game drawn twice as large the quit question is too: its box, text
// and icon grow with the scale (a 260 x 84 box beside a 1408-pixel game was
// hard to see).
TEST(MessageBox, GrowsWithTheGamesScale) {
    MessageBoxRequest request {"Are You Sure You Want To Quit?", "Quit?", MessageButtons::yes_no,
                               MessageIcon::question, 2};
    auto plain = build_message_box(request);
    auto scaled = build_message_box(request, nullptr, 2.0);
    const QSize small = plain->sizeHint();
    const QSize large = scaled->sizeHint();
    EXPECT_GE(large.width(), small.width() * 16 / 10) << small.width() << " " << large.width();
    EXPECT_GE(large.height(), small.height() * 16 / 10) << small.height() << " " << large.height();
    EXPECT_NEAR(scaled->font().pointSizeF(), 2.0 * plain->font().pointSizeF(), 0.01);
    EXPECT_EQ(scaled->iconPixmap().deviceIndependentSize().toSize(),
              plain->iconPixmap().deviceIndependentSize().toSize() * 2);
}

// The window under a question goes while the question waits (a button press
// that a screen reader carried out late closed it): the box goes with it and
// the game gets the default answer, instead of an answer read from a box
// that no longer exists.
TEST(MessageBox, AWindowThatGoesWhileItsQuestionWaitsGivesTheDefault) {
    MessageBoxRequest request {"Are You Sure You Want To Quit?", "Quit?", MessageButtons::yes_no,
                               MessageIcon::question, 2};
    auto* window = new QWidget;
    window->show();
    QTimer::singleShot(50, [window] { delete window; });
    EXPECT_EQ(ask_in_box(request, window), answer_no);

    // Answered while the window stays, the box gives the answer and goes.
    QWidget stays;
    stays.show();
    QTimer::singleShot(50, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(ask_in_box(request, &stays), answer_yes);
    EXPECT_TRUE(stays.findChildren<QMessageBox*>().isEmpty());
}

TEST(MessageBox, LoneCarriageReturnsBreakLines) {
    MessageBoxRequest request;
    request.prompt = "First line.\r\rThird\r\nFourth";
    auto box = build_message_box(request);
    EXPECT_EQ(box->text(), "First line.\n\nThird\nFourth");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
}

TEST(TextCodec, ReadsUtf8OrWindowsTextAndWritesTyping) {
    EXPECT_EQ(to_qstring("Jos\xc3\xa9"), QString::fromUtf8("Jos\u00e9"));
    EXPECT_EQ(to_qstring("Jos\xe9"), QString::fromUtf8("Jos\u00e9"));
    EXPECT_EQ(to_qstring("\x93quoted\x94"), QString::fromUtf8("\u201cquoted\u201d"));
    EXPECT_EQ(to_qstring("\xc3"), QString::fromUtf8("\u00c3")) << "a cut UTF-8 sequence";
    EXPECT_EQ(from_qstring(QString::fromUtf8("Jos\u00e9")), "Jos\xe9");
    EXPECT_EQ(from_qstring(QString::fromUtf8("\u201c")), "\x93");
    EXPECT_EQ(from_qstring(QString::fromUtf8("\u4e2d")), "\xe4\xb8\xad") << "beyond 8 bits";
    EXPECT_EQ(to_qstring(from_qstring(QString::fromUtf8("\u4e2d"))), QString::fromUtf8("\u4e2d"));
}

} // namespace
} // namespace cosmo::test
