#pragma once

#include "records/player_file.h"

#include <cstddef>
#include <string>

namespace cosmo::bench {

// Player records as real play spreads them: players take turns in small runs
// (a new player one record in change_every), the IQ test one game in eight and
// levels 1 to 7 otherwise, areas 0 to 5 and scores 0 to 159. date_of(i) gives
// record i's date. The same arguments always give the same text.
template <typename DateOf>
std::string synthetic_player_records(int records, int players, unsigned change_every,
                                     const std::string& name_prefix, DateOf date_of) {
    std::string text;
    text.reserve(static_cast<std::size_t>(records) * 40);
    unsigned state = 12345;
    auto next = [&state](unsigned n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    int player = 0;
    for (int i = 0; i < records; ++i) {
        if (next(change_every) == 0)
            player = static_cast<int>(next(static_cast<unsigned>(players)));
        const int level = next(8) == 0 ? -1 : static_cast<int>(1 + next(7));
        text += format_player_record(name_prefix + std::to_string(player) + " Lee", date_of(i),
                                     level, static_cast<int>(next(6)), static_cast<int>(next(160)));
    }
    return text;
}

} // namespace cosmo::bench
