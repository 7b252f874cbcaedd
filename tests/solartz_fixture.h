#pragma once

// Solartz (six subjects a round) at a level and subject area on the
// headless host: see matching_window_fixture.h.

#include "matching_window_fixture.h"
#include "solartz/solartz.h"

namespace cosmo::testing {

class SolartzRun : public MatchingWindowRun<Solartz, &App::solartz, 6, 8> {
  public:
    using MatchingWindowRun::MatchingWindowRun;

    // A whole flawless round, the bonus answered right, up to the review.
    void play_round() { play_round_naming(app.state.current_level == 7); }
};

} // namespace cosmo::testing
