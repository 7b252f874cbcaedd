#pragma once

#include "session/session.h"

#include <memory>

namespace cosmo {

class Desktop;
class StartupForm;
class NameForm;
class WelcomeForm;
class DefinitionsForm;
class GoodByeForm;
class ShowScoresForm;
class Solarez;
class Solartz;
class SolarIq;
class SolarezStudy;

// The whole game: the program-wide state and one default instance of every
// window. Nothing below this folder includes it; windows reach each other
// through Session::window().
class App final : public Session {
  public:
    explicit App(Desktop& desktop);
    ~App() override;

    // Loads the title window; the run goes on from its handlers.
    void start();

    Form& window(WindowName which) override;

    std::unique_ptr<StartupForm> startup_form;
    std::unique_ptr<NameForm> name_form;
    std::unique_ptr<WelcomeForm> welcome_form;
    std::unique_ptr<DefinitionsForm> definitions_form;
    std::unique_ptr<GoodByeForm> good_bye_form;
    std::unique_ptr<ShowScoresForm> show_scores_form;
    std::unique_ptr<Solarez> solarez;
    std::unique_ptr<Solartz> solartz;
    std::unique_ptr<SolarIq> solar_iq;
    std::unique_ptr<SolarezStudy> solarez_study;
};

} // namespace cosmo
