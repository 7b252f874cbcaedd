#pragma once

#include "session/program_state.h"

namespace cosmo {

class Desktop;
class Form;

// The windows a window may ask for by name.
enum class WindowName {
    startup,
    sign_in,
    welcome,
    definitions,
    good_bye,
    score_summary,
    solarez,
    solartz,
    iq_test,
    study,
};

// What every window shares: the desktop, the program-wide state and a way to
// reach another window without knowing its class. The program's top level
// creates the windows and answers window().
class Session {
  public:
    explicit Session(Desktop& desktop_) : desktop {desktop_} {}
    virtual ~Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    virtual Form& window(WindowName which) = 0;

    Desktop& desktop;
    ProgramState state;
};

} // namespace cosmo
