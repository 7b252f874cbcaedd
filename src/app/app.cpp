#include "app/app.h"

#include "content/card_text.h"
#include "iq_test/solar_iq.h"
#include "platform/desktop.h"
#include "players/name_form.h"
#include "players/show_scores_form.h"
#include "shell/definitions_form.h"
#include "shell/good_bye_form.h"
#include "shell/startup_form.h"
#include "shell/welcome_form.h"
#include "solarez/solarez.h"
#include "solartz/solartz.h"
#include "study/solarez_study.h"

namespace cosmo {

App::App(Desktop& desktop_)
    : Session {desktop_}, startup_form {std::make_unique<StartupForm>(*this)},
      name_form {std::make_unique<NameForm>(*this)}, welcome_form {std::make_unique<WelcomeForm>(
                                                         *this)},
      definitions_form {std::make_unique<DefinitionsForm>(*this)},
      good_bye_form {std::make_unique<GoodByeForm>(*this)},
      show_scores_form {std::make_unique<ShowScoresForm>(*this)},
      solarez {std::make_unique<Solarez>(*this)}, solartz {std::make_unique<Solartz>(*this)},
      solar_iq {std::make_unique<SolarIq>(*this)}, solarez_study {
                                                       std::make_unique<SolarezStudy>(*this)} {}

App::~App() = default;

Form& App::window(WindowName which) {
    switch (which) {
    case WindowName::startup:
        return *startup_form;
    case WindowName::sign_in:
        return *name_form;
    case WindowName::welcome:
        return *welcome_form;
    case WindowName::definitions:
        return *definitions_form;
    case WindowName::good_bye:
        return *good_bye_form;
    case WindowName::score_summary:
        return *show_scores_form;
    case WindowName::solarez:
        return *solarez;
    case WindowName::solartz:
        return *solartz;
    case WindowName::iq_test:
        return *solar_iq;
    case WindowName::study:
        break;
    }
    return *solarez_study;
}

void App::start() {
    // A screen reader describes a subject's picture without naming the
    // subject, so that a picture card gives no answer away.
    desktop.describe_picture = [this](const std::string& file) -> std::string {
        for (int subject = 1; subject < static_cast<int>(state.catalogue.subject_names.size());
             ++subject)
            if (subject_picture(subject) == file) return state.picture_descriptions.of(subject);
        return {};
    };
    Desktop::EventScope scope {desktop};
    startup_form->load();
}

} // namespace cosmo
