#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>

namespace cosmo {

struct Catalogue;

// A draw from 1..n (1 + floor(n x r), r uniform in [0, 1)); the window passes
// its random generator in, tests pass scripted or seeded draws.
using DrawFn = std::function<int(int n)>;

// The subjects dealt so far in the current game. Survives the window's
// reloads; start_new_deal resets it when a game begins.
struct DealCursor {
    int current_category = 0;             // All Universe: category being dealt (0 after the last)
    int previous_category = 0;            // All Universe: category of the previous round
    std::array<int, 31> category_used {}; // 1 = member index already dealt
    int used_count = 0; // subjects dealt from the category (All Universe) or the area
    int last_round = 0; // 1 = the round just dealt exhausts the area
};

// Starts a game: first category, nothing used. subject_used is the
// program-wide per-subject flag table (1 = dealt in this game).
void start_new_deal(DealCursor& cursor, std::array<int, 61>& subject_used);

// The catalogue look-ups that both matching windows deal from, safe against
// damaged tables: a subject or category outside the tables gives 0.
inline constexpr int max_dealt_subjects = 60;
inline constexpr int max_category_members = 30;

int dealable_subjects(const Catalogue& catalogue); // subject_count, clamped to 0..60
int category_of(const Catalogue& catalogue, int subject);
int members_in(const Catalogue& catalogue, int category); // clamped to 0..30
// The m-th subject (from 1, catalogue order) of a category, 0 when there is none.
int member_subject(const Catalogue& catalogue, int category, int m);
// The clue items of a subject that the tables really hold.
int clue_count(const Catalogue& catalogue, int subject);
// The program-wide "dealt in this game" flag of a subject (clamped index).
int& used_flag(std::array<int, 61>& subject_used, int subject);

// Draws from 1..n until accept() holds. When no value can be accepted (a
// damaged table) it draws nothing and returns 0; a draw function that never
// offers an acceptable value is given up after many tries.
template <typename Accept> int draw_until(const DrawFn& draw, int n, Accept accept) {
    bool possible = false;
    for (int m = 1; m <= n && !possible; ++m)
        possible = accept(m);
    if (!possible) return 0;
    for (int tries = 0; tries < (1 << 20); ++tries) {
        int m = draw(n);
        if (m >= 1 && m <= n && accept(m)) return m;
    }
    for (int m = 1; m <= n; ++m)
        if (accept(m)) return m;
    return 0;
}

// Fills perm[1..n] with a random permutation of 1..n, each entry drawn until
// it differs from all the others (entries not yet drawn are 0).
template <std::size_t N> void draw_permutation(const DrawFn& draw, std::array<int, N>& perm) {
    constexpr int n = static_cast<int>(N) - 1;
    perm.fill(0);
    for (int i = 1; i <= n; ++i)
        perm[static_cast<std::size_t>(i)] = draw_until(draw, n, [&](int p) {
            for (int j = 1; j <= n; ++j)
                if (j != i && perm[static_cast<std::size_t>(j)] == p) return false;
            return true;
        });
}

// Deals round subjects 1..n (round_subject[1..n]; index 0 unused) from one
// category: each drawn among its subjects not yet dealt in this game. When
// the last one is dealt, last_round := 1 and the rest of the round repeats
// subjects of earlier rounds, never one of this round. A category without
// subjects left (a damaged table) also ends the game.
void deal_from_category(int& used_count, int& last_round, std::array<int, 61>& subject_used,
                        const Catalogue& catalogue, int category, const DrawFn& draw,
                        std::span<int> round_subject);

// Two different clue items of a subject with n clues, drawn as a pair until
// they differ; fewer than two clues (or draws that never differ) give 1 twice.
void draw_two_clues(const DrawFn& draw, int n, int& pick, int& pick_2);

} // namespace cosmo
