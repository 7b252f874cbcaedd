// Idle cost of a game window: a board like Solarez's (background picture,
// twelve cards with titles and pictures, frames, buttons, a rich-text box,
// menus) whose two timers tick every 100 and 200 ms while the player does
// nothing. Measures the process's CPU time over a stretch of wall time after
// the window is up, as a share of one core. With --animate the 100 ms tick
// also changes one label's colour, as the title window's fade does.
//
//   qt_idle_bench [SECONDS] [--animate]   (default 10 s; needs a display or Xvfb)
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

double cpu_seconds() {
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

class BoardForm : public cosmo::Form {
  public:
    BoardForm(cosmo::Desktop& desktop, bool animate)
        : Form(desktop, "board_form"), animate_ {animate} {}
    long ticks = 0;

  protected:
    void build() override {
        using namespace cosmo;
        set_design_size(11700, 7725);
        set_caption(" Cosmolark           Level 1          All Universe");
        set_picture("galaxy4.bmp");
        for (int i = 0; i < 12; ++i) {
            int left = 20 + (i % 6) * 125, top = 40 + (i / 6) * 200;
            Shape& frame = add_shape("card_border_shape", i);
            frame.move(left - 3, top - 3, 116, 176);
            frame.set_border_width(2);
            frame.set_border_color(yellow);
            Label& title = add_label("capsule_title", i);
            title.move(left, top, 110, 40);
            title.set_caption("Subject " + std::to_string(i + 1));
            title.set_alignment(Alignment::center);
            title.set_fore_color(yellow);
            title.set_font({"Arial", 10, true, false});
            title.set_mouse_pointer(pointer_custom);
            Image& picture = add_image("Image1", i);
            picture.move(left, top + 45, 110, 110);
            picture.set_picture("zsolar" + std::to_string(i + 1) + ".BMP");
            picture.set_stretch(true);
        }
        score_ = &add_label("score_status_label");
        score_->move(20, 440, 200, 20);
        score_->set_caption("Score 0");
        score_->set_fore_color(white);
        add_button("play_again_command").move(600, 430, 150, 30);
        add_rich_text_box("fact_list_rich").hide();
        MenuItem& level = add_menu("level_title", -1, "&Level");
        for (int i = 0; i < 9; ++i)
            add_menu("level_menu", i, "Level " + std::to_string(i), &level);
        Timer& t1 = add_timer("Timer1", 100);
        t1.on_tick = [this] {
            ++ticks;
            // An idle window's handlers find nothing to do; an animated one
            // changes one colour.
            if (animate_) score_->set_fore_color(ticks % 2 ? yellow : white);
        };
        Timer& t2 = add_timer("Timer2", 200);
        t2.on_tick = [this] { ++ticks; };
    }

  private:
    bool animate_;
    cosmo::Label* score_ = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    double seconds = 10;
    bool animate = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--animate") == 0)
            animate = true;
        else
            seconds = std::max(1.0, std::atof(argv[i]));
    }
    QApplication application(argc, argv);
    QDir::setCurrent(QCoreApplication::applicationDirPath() + "/content");

    cosmo::QtHost host;
    cosmo::Desktop desktop {host};
    host.attach(desktop);
    BoardForm form {desktop, animate};
    host.dispatch([&form] { form.show(); });

    double cpu_start = 0;
    long ticks_start = 0;
    QElapsedTimer wall;
    // One second to settle (first paint, fonts, pictures), then the measured stretch.
    QTimer::singleShot(1000, [&] {
        cpu_start = cpu_seconds();
        ticks_start = form.ticks;
        wall.start();
        QTimer::singleShot(static_cast<int>(seconds * 1000), [&] {
            double cpu = cpu_seconds() - cpu_start;
            double elapsed = static_cast<double>(wall.elapsed()) / 1000.0;
            std::printf("%s window, %.1f s: CPU %.3f s = %.2f %% of one core, %ld ticks\n",
                        animate ? "animated" : "idle", elapsed, cpu, 100.0 * cpu / elapsed,
                        form.ticks - ticks_start);
            std::fflush(stdout);
            std::_Exit(0);
        });
    });
    return application.exec();
}
