// The yardstick for the game's start-up: a bare Qt Widgets program that shows
// one empty window of the title window's size, prints the time from the start
// of main to its first paint and exits at once.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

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
    window.resize(782, 536);
    window.show();
    return application.exec();
}
