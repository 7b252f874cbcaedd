#include "app/app.h"

#include "app/definitions_form.h"
#include "app/good_bye_form.h"
#include "app/startup_form.h"
#include "app/welcome_form.h"
#include "game_a/solartz.h"
#include "game_b/card_text.h"
#include "game_b/solarez.h"
#include "iq_test/solar_iq.h"
#include "platform/desktop.h"
#include "players/name_form.h"
#include "players/show_scores_form.h"
#include "study/solarez_study.h"

namespace cosmo {

App::App(Desktop& desktop_)
    : desktop {desktop_}, startup_form {std::make_unique<StartupForm>(*this)},
      name_form {std::make_unique<NameForm>(*this)}, welcome_form {std::make_unique<WelcomeForm>(
                                                         *this)},
      definitions_form {std::make_unique<DefinitionsForm>(*this)},
      good_bye_form {std::make_unique<GoodByeForm>(*this)},
      show_scores_form {std::make_unique<ShowScoresForm>(*this)},
      solarez {std::make_unique<Solarez>(*this)}, solartz {std::make_unique<Solartz>(*this)},
      solar_iq {std::make_unique<SolarIq>(*this)}, solarez_study {
                                                       std::make_unique<SolarezStudy>(*this)} {}

App::~App() = default;

void App::start() {
    // A screen reader names a subject's picture by the subject.
    desktop.describe_picture = [this](const std::string& file) -> std::string {
        for (int subject = 1; subject < static_cast<int>(state.catalogue.subject_names.size());
             ++subject)
            if (subject_picture(subject) == file) return subject_name(state.catalogue, subject);
        return {};
    };
    Desktop::EventScope scope {desktop};
    startup_form->load();
}

} // namespace cosmo
