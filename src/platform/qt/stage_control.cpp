#include "platform/qt/stage_control.h"

#include "platform/qt/game_settings.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>

namespace cosmo {

namespace {

const QString original_size_key = QStringLiteral("display/original_size");

// Black around the virtual screen; closing it leaves full-screen mode.
class Backdrop : public QWidget {
  public:
    Backdrop(std::function<void()> on_close, std::function<void()> on_activate)
        : on_close_ {std::move(on_close)}, on_activate_ {std::move(on_activate)} {
        setWindowFlag(Qt::FramelessWindowHint);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAutoFillBackground(true);
        QPalette black = palette();
        black.setColor(QPalette::Window, Qt::black);
        setPalette(black);
        setWindowTitle(QStringLiteral("Cosmolark"));
    }

  protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (on_close_) on_close_();
    }
    bool event(QEvent* event) override {
        const bool handled = QWidget::event(event);
        // The keyboard comes to the backdrop: the game's front window takes it.
        if (event->type() == QEvent::WindowActivate && on_activate_) on_activate_();
        return handled;
    }

  private:
    std::function<void()> on_close_;
    std::function<void()> on_activate_;
};

} // namespace

bool remembered_original_size() {
    return game_settings().value(original_size_key, false).toBool();
}

void remember_original_size(bool on) {
    game_settings().setValue(original_size_key, on);
}

StageControl::StageControl() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
    watch(QGuiApplication::primaryScreen());
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this](QScreen* gone) {
        if (gone == screen_) follow_screen(QGuiApplication::primaryScreen());
    });
    refit();
}

StageControl::~StageControl() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

QWidget* StageControl::backdrop() const {
    return full_screen_ ? backdrop_.get() : nullptr;
}

void StageControl::watch(QScreen* screen) {
    if (screen_) disconnect(screen_, nullptr, this, nullptr);
    screen_ = screen;
    if (!screen) return;
    connect(screen, &QScreen::availableGeometryChanged, this, [this] { refit(); });
    connect(screen, &QScreen::geometryChanged, this, [this] { refit(); });
}

void StageControl::follow_screen(QScreen* screen) {
    if (!screen || screen == screen_) return;
    watch(screen);
    refit();
}

void StageControl::set_full_screen(bool on) {
    if (on == full_screen_) return;
    full_screen_ = on;
    if (on) {
        if (!backdrop_)
            backdrop_ = std::make_unique<Backdrop>([this] { set_full_screen(false); },
                                                   [this] {
                                                       if (on_activated) on_activated();
                                                   });
        if (screen_) {
            backdrop_->setScreen(screen_);
            backdrop_->setGeometry(screen_->geometry());
        }
        // The windows move in first, so that the backdrop comes up with them
        // and takes the keyboard from the window that had it.
        refit();
        backdrop_->showFullScreen();
        backdrop_->raise();
        backdrop_->activateWindow();
        return;
    }
    refit();
    if (backdrop_) {
        // A new backdrop next time: a window manager hands the keyboard to a
        // new window at once, but may keep it from one shown again. This one
        // may be closing itself (the window manager's close), so it goes later.
        backdrop_->hide();
        backdrop_.release()->deleteLater();
    }
}

void StageControl::set_original_size(bool on) {
    if (on == original_size_) return;
    original_size_ = on;
    refit();
}

void StageControl::refit() {
    QRect area;
    // In full screen the windows sit inside the backdrop, in its coordinates.
    if (screen_)
        area = full_screen_ ? QRect(QPoint(0, 0), screen_->geometry().size())
                            : screen_->availableGeometry();
    Stage fitted = Stage::fitted(area, original_size_);
    if (full_screen_ && backdrop_ && screen_) backdrop_->setGeometry(screen_->geometry());
    stage_ = fitted;
    if (on_changed) on_changed();
}

bool StageControl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // F11 belongs to the window system's side of the game, whichever
        // window has the keyboard; Escape and every other key stay the game's.
        if (key->key() == Qt::Key_F11 && key->modifiers() == Qt::NoModifier) {
            if (!key->isAutoRepeat()) set_full_screen(!full_screen_);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace cosmo
