#pragma once

#include <cstddef>

namespace cosmo {

// A control array or table index from the game's int counters, which are
// never negative where they index.
constexpr std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

} // namespace cosmo
