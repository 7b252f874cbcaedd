#include "platform/qt/message_box.h"

#include "platform/qt/qt_text.h"
#include "platform/qt/scaled_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <QPushButton>

namespace cosmo {

namespace {

QMessageBox::Icon to_icon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::exclamation:
        return QMessageBox::Warning;
    case MessageIcon::question:
        return QMessageBox::Question;
    case MessageIcon::information:
        return QMessageBox::Information;
    case MessageIcon::none:
        break;
    }
    return QMessageBox::NoIcon;
}

int default_answer(const MessageBoxRequest& request) {
    if (request.buttons == MessageButtons::ok) return answer_ok;
    return request.default_button == 2 ? answer_no : answer_yes;
}

} // namespace

std::unique_ptr<QMessageBox> build_message_box(const MessageBoxRequest& request, QWidget* parent,
                                               double scale) {
    auto box = std::make_unique<QMessageBox>(parent);
    if (scale > 1.0) {
        // The style goes with the box: it is its child.
        auto* style = new ScaledStyle(scale);
        style->setParent(box.get());
        box->setStyle(style);
        QFont font = QApplication::font(box.get());
        font.setPointSizeF(font.pointSizeF() * scale);
        box->setFont(font);
    }
    box->setWindowTitle(to_qstring(request.title));
    box->setTextFormat(Qt::PlainText);
    // The game breaks lines with a lone CR as well as with CR LF.
    box->setText(with_line_breaks(request.prompt));
    box->setIcon(to_icon(request.icon));
    box->setWindowModality(Qt::ApplicationModal);
    if (request.buttons == MessageButtons::yes_no) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(request.default_button == 2 ? QMessageBox::No : QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::No);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
        box->setDefaultButton(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Ok);
    }
    if (scale > 1.0) {
        // The desktop's icon comes at its own size only: drawn larger, smoothly.
        const QPixmap icon = box->iconPixmap();
        if (!icon.isNull())
            box->setIconPixmap(
                icon.scaled(icon.size() * scale, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        for (QAbstractButton* button : box->buttons())
            button->setFont(box->font());
    }
    return box;
}

int ask_in_box(const MessageBoxRequest& request, QWidget* parent, double scale) {
    std::unique_ptr<QMessageBox> owned = build_message_box(request, parent, scale);
    const QPointer<QMessageBox> box = owned.get();
    // Over a window, the window owns the box and may take it along.
    if (parent) owned.release();
    box->exec();
    if (!box) return default_answer(request);
    const int answer = message_box_answer(*box, request);
    if (parent) delete box.data();
    return answer;
}

int message_box_answer(const QMessageBox& box, const MessageBoxRequest& request) {
    auto* clicked = box.clickedButton();
    if (!clicked) return default_answer(request);
    switch (box.standardButton(clicked)) {
    case QMessageBox::Yes:
        return answer_yes;
    case QMessageBox::No:
        return answer_no;
    case QMessageBox::Ok:
        return answer_ok;
    default:
        return default_answer(request);
    }
}

} // namespace cosmo
