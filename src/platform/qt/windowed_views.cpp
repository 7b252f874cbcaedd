#include "platform/qt/windowed_views.h"

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/qt/canvas.h"
#include "platform/qt/event_sink.h"
#include "platform/qt/form_geometry.h"
#include "platform/qt/picture_cache.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_style.h"
#include "platform/qt/qt_text.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace cosmo {

namespace {

void set_colors(QWidget& widget, QPalette::ColorRole back_role, int back,
                QPalette::ColorRole text_role, int fore) {
    QPalette palette = widget.palette();
    const QColor back_color = to_qcolor(back);
    const QColor fore_color = to_qcolor(fore);
    palette.setColor(back_role, back_color);
    palette.setColor(QPalette::Active, text_role, fore_color);
    palette.setColor(QPalette::Inactive, text_role, fore_color);
    // A disabled control looks it: its text half-way to its background.
    palette.setColor(QPalette::Disabled, text_role,
                     QColor((fore_color.red() + back_color.red()) / 2,
                            (fore_color.green() + back_color.green()) / 2,
                            (fore_color.blue() + back_color.blue()) / 2));
    widget.setPalette(palette);
}

} // namespace

void sync_common(QWidget& widget, const Control& control, PictureCache* pictures) {
    const Stage& stage = stage_of(widget);
    QRect rect = stage.to_view(control_rect(control));
    rect.setSize(rect.size().expandedTo(QSize(0, 0)));
    if (widget.geometry() != rect) widget.setGeometry(rect);
    widget.setEnabled(control.enabled());
    const QString tip = to_qstring(control.tool_tip());
    if (widget.toolTip() != tip) widget.setToolTip(tip);
    if (pictures && control.mouse_pointer() == pointer_custom)
        widget.setCursor(pictures->hand_cursor(control.form().hand_picture(), stage.scale,
                                               widget.devicePixelRatioF()));
    else if (control.mouse_pointer() == pointer_no_drop)
        widget.setCursor(Qt::ForbiddenCursor);
    else
        widget.unsetCursor();
    widget.setVisible(control.visible());
}

ButtonView::ButtonView(CommandButton& button, const ViewLink& link, PictureCache& pictures,
                       QWidget* parent)
    : QPushButton(parent), button_ {button}, pictures_ {pictures} {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [&button, ticket = ViewTicket(link)] {
        ticket.dispatch([&button] { button.click(); });
    });
}

void ButtonView::sync() {
    QString caption = to_qstring(button_.caption());
    if (text() != caption) setText(caption);
    setDefault(button_.is_default());
    setFont(stage_of(*this).to_view(to_qfont(button_.font())));
    set_colors(*this, QPalette::Button, button_.back_color(), QPalette::ButtonText,
               button_.fore_color());
    sync_common(*this, button_, &pictures_);
}

TextBoxView::TextBoxView(TextBox& box, const ViewLink& link, QWidget* parent)
    : QLineEdit(parent), box_ {box}, link_ {link} {
    // Typed text, and text that assistive tools put in, reach the game; the
    // text the game itself shows does not come back as a change.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!link_.live()) return; // a key that reloaded the window types on into nothing
        std::string value = from_qstring(text);
        if (value == box_.text()) return;
        link_.dispatch([this, value] { box_.set_text(value); });
    });
}

void TextBoxView::sync() {
    // Only a text that differs is put back, so the caret stays where the
    // player is typing.
    // Typing stops at the box's most characters. Qt counts a character
    // beyond the Basic Multilingual Plane as two, so such a name stops short.
    const int most = box_.max_length() > 0 ? box_.max_length() : 32767;
    if (maxLength() != most) setMaxLength(most);
    if (from_qstring(text()) != box_.text()) setText(to_qstring(box_.text()));
    setFont(stage_of(*this).to_view(to_qfont(box_.font())));
    set_colors(*this, QPalette::Base, box_.back_color(), QPalette::Text, box_.fore_color());
    sync_common(*this, box_, nullptr);
}

void TextBoxView::keyPressEvent(QKeyEvent* event) {
    int code = key_code(*event);
    if (code >= 0) link_.dispatch([this, code] { box_.key_press(code); });
    if (!link_.live()) {
        // The key closed this window: it types nothing more.
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
    event->accept();
}

ListBoxView::ListBoxView(ListBox& box, const ViewLink& link, QWidget* parent)
    : QListWidget(parent), box_ {box}, link_ {link} {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The player's choice, by mouse or by arrow keys, selects the entry and
    // clicks the list; a current row without a selection is no choice.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!link_.live()) return;
        const QList<QListWidgetItem*> chosen = selectedItems();
        int index = chosen.isEmpty() ? -1 : row(chosen.front());
        if (index == box_.list_index()) return;
        link_.dispatch([this, index] {
            box_.set_list_index(index);
            box_.click();
        });
    });
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem*) { link_.dispatch([this] { box_.dblclick(); }); });
}

void ListBoxView::sync() {
    QSignalBlocker quiet(this);
    if (shown_items_ != box_.items()) {
        clear();
        for (const std::string& item : box_.items())
            addItem(to_qstring(item));
        shown_items_ = box_.items();
    }
    if (currentRow() != box_.list_index()) {
        setCurrentRow(box_.list_index());
        if (box_.list_index() < 0) clearSelection();
    }
    setFont(stage_of(*this).to_view(to_qfont(box_.font())));
    set_colors(*this, QPalette::Base, box_.back_color(), QPalette::Text, box_.fore_color());
    sync_common(*this, box_, nullptr);
}

void ListBoxView::keyPressEvent(QKeyEvent* event) {
    int code = key_code(*event);
    if (code >= 0) link_.dispatch([this, code] { box_.key_press(code); });
    if (!link_.live()) {
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
    event->accept();
}

} // namespace cosmo
