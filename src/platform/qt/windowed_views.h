#pragma once

#include "platform/qt/event_sink.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <string>
#include <vector>

namespace cosmo {

class CommandButton;
class Control;
class ListBox;
class PictureCache;
class TextBox;

// The controls that are real widgets. Each view shows its control and turns
// what the player does with it into events of the game; `sync` applies the
// control's properties after it changed.
class ButtonView : public QPushButton {
  public:
    ButtonView(CommandButton& button, const ViewLink& link, PictureCache& pictures,
               QWidget* parent);
    ~ButtonView() override { blockSignals(true); }
    void sync();

  private:
    CommandButton& button_;
    PictureCache& pictures_;
};

class TextBoxView : public QLineEdit {
  public:
    TextBoxView(TextBox& box, const ViewLink& link, QWidget* parent);
    ~TextBoxView() override { blockSignals(true); }
    void sync();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    TextBox& box_;
    ViewTicket link_;
};

class ListBoxView : public QListWidget {
  public:
    ListBoxView(ListBox& box, const ViewLink& link, QWidget* parent);
    ~ListBoxView() override { blockSignals(true); }
    void sync();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    ListBox& box_;
    ViewTicket link_;
    std::vector<std::string> shown_items_;
};

// What every view shares: geometry, visibility, enabled state, pointer.
void sync_common(QWidget& widget, const Control& control, PictureCache* pictures);

} // namespace cosmo
