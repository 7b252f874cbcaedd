#pragma once

// Solarez (three subjects a round) at a level and subject area on the
// headless host: see matching_window_fixture.h.

#include "content/catalogue.h"
#include "matching_window_fixture.h"
#include "solarez/solarez.h"

#include <filesystem>
#include <unistd.h>

namespace cosmo::testing {

class SolarezRun : public MatchingWindowRun<Solarez, &App::solarez, 3, 5> {
  public:
    using MatchingWindowRun::MatchingWindowRun;

    // A whole flawless round at levels 1-3 (or 6), the bonus answered right,
    // up to the review screen.
    void play_round(bool level_6 = false) { play_round_naming(level_6); }
};

} // namespace cosmo::testing
