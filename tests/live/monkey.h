#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <random>

class QWidget;

namespace cosmo::live {

struct LiveGame;

// Plays the real program as a child who clicks and types anywhere: random menu
// picks (by mouse and by keyboard), clicks on visible controls, keys, screen
// reader actions and pauses, one step at a time from a seed. Every step is
// written to the log before it is taken, so that a crash names the step.
class Monkey : public QObject {
  public:
    Monkey(std::uint64_t seed, int steps, std::function<void(const QString&)> log);
    // Plays every step, starting the program again whenever it ends. Returns
    // the number of times the program was started.
    int run(const std::string& player_file);

  private:
    void schedule(int delay_ms);
    void step();
    void act_on_box(QWidget& box);
    void pick_menu();
    void click_control();
    void press_key(QWidget* target);
    void type_text();
    void screen_reader_action();
    int draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::mt19937_64 random_;
    int steps_;
    int done_ = 0;
    std::uint64_t chain_ = 0;
    LiveGame* game_ = nullptr;
    std::function<void(const QString&)> log_;
};

} // namespace cosmo::live
