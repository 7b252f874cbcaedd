// The yardstick for the game's start-up: a bare Qt Widgets program that shows
// one empty window of the title window's size, prints the time from the start
// of main to its first paint and exits at once. On a screen larger than
// 800 x 600 the window takes the size the game's title window has there,
// scaled as the game scales its windows.
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

class EmptyWindow : public QWidget {
  public:
    explicit EmptyWindow(const QElapsedTimer& started) : started_ {started} {}

  protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        if (painted_) return;
        painted_ = true;
        // Leave once the paint has reached the screen, as the game does.
        QTimer::singleShot(0, [this] {
            std::printf("first paint after %lld ms\n", static_cast<long long>(started_.elapsed()));
            std::fflush(stdout);
            std::_Exit(0);
        });
    }

  private:
    const QElapsedTimer& started_;
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer started;
    started.start();
    QApplication application(argc, argv);
    EmptyWindow window {started};
    double scale = 1.0;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        double fit = std::min(area.width() / 800.0, area.height() / 600.0);
        if (fit >= 1.0) scale = std::floor(fit * 100.0 + 1e-9) / 100.0;
    }
    window.resize(static_cast<int>(std::lround(782 * scale)),
                  static_cast<int>(std::lround(536 * scale)));
    window.show();
    return application.exec();
}
