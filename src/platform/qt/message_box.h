#pragma once

#include "platform/host.h"

#include <QMessageBox>

#include <memory>

namespace cosmo {

// A message box with the game's prompt, title, buttons, icon and default
// button, ready to be shown (nothing is shown here).
// At a scale above 1 its text, buttons and icon are drawn that much larger,
// as the game's windows are.
std::unique_ptr<QMessageBox> build_message_box(const MessageBoxRequest& request,
                                               QWidget* parent = nullptr, double scale = 1.0);
// Shows the box over parent and waits for the player's answer. The parent
// window may go while the box waits (a screen reader's press of a button,
// carried out a moment later, closed it): the box goes with its window and
// the answer is the box's default one.
int ask_in_box(const MessageBoxRequest& request, QWidget* parent, double scale = 1.0);
// The code the game receives for the button the player chose (1 OK, 6 Yes,
// 7 No); a box closed without a choice gives its default button.
int message_box_answer(const QMessageBox& box, const MessageBoxRequest& request);

} // namespace cosmo
