#pragma once

#include <vector>

namespace cosmo {

// What a card of the board shows: a subject's picture (with or without its
// name) or a text (a clue, or a name at level 1).
enum class CardKind { text, picture };

// Where a card of the board stands in the play of a round.
enum class CardState {
    open,   // on the board, free to pick
    picked, // the first card of the pair under way
    right,  // one of a right pair, still on show
    wrong,  // one of a wrong pair, still on show
    gone,   // a right pair that has left the board
};

// What a click on a card or a name button did.
enum class PickOutcome {
    ignored,      // the card or button does not react now
    put_back,     // the picked card is free again
    first_pick,   // the first card of a pair
    right_pair,   // the second card makes a pair with the first
    wrong_pair,   // the second card belongs to another subject
    name_right,   // the pair's subject's name: the pair waits to leave
    name_wrong,   // another subject's name: the buttons stay
    named_before, // the name just chosen, clicked again
};

struct CardPlace {
    CardKind kind = CardKind::text;
    CardState state = CardState::open;
    int subject = 0;
    bool reacts = true; // the card reacts to a click (the hand pointer shows over it)
};

// The picks towards a pair that a game carries from one round into the next
// (a window reloaded in the middle of a pair).
struct PairUnderWay {
    int picks = 0;
    int first_subject = 0;
};

// One click on the board: a card place or a name button (0..2) showing a
// subject.
struct Pick {
    enum class Target { card, name };
    Target target = Target::card;
    int index = 0;
    int subject = 0; // a name button's subject
    static Pick card(int place) { return {Target::card, place, 0}; }
    static Pick name(int button, int subject) { return {Target::name, button, subject}; }
};

// The board of one round of a matching window, without any control: the
// card places, the picks towards the pair under way, and at the levels that
// name their pairs the naming of a found pair. The window paints its controls
// from it and never reads them back.
class CardBoard {
  public:
    CardBoard() = default;
    // places: the clickable card places; the first cards of them are the
    // board's cards (the places past them serve only the bonus question).
    // naming: found pairs wait for their name. carried: the pair under way
    // when the round starts.
    CardBoard(int places, int cards, bool naming = false, const PairUnderWay& carried = {});

    int size() const { return cards_; }
    int places() const { return static_cast<int>(places_.size()); }
    const CardPlace& at(int p) const { return places_[static_cast<unsigned>(p)]; }
    bool reacts(int p) const { return p >= 0 && p < places() && at(p).reacts; }
    int picks_in_pair() const { return picks_in_pair_; }
    PairUnderWay pair_under_way() const { return {picks_in_pair_, first_subject_}; }
    int first_pick() const { return first_pick_; }
    // The place of the pair's second card, once the pair is judged.
    int second_pick() const { return second_pick_; }
    int pick_subject() const { return pick_subject_; }
    // A right name is on show and its pair waits to leave the board.
    bool name_chosen() const { return name_chosen_; }
    // Cards with a pick or a verdict on show (picked, right or wrong).
    int judged_count() const;

    void deal(int p, CardKind kind, int subject);
    void set_reacts(int p, bool reacts);
    void set_all_react(bool reacts);
    // After a pick at the levels that match a picture with a text, only
    // cards of the other kind (and the picked card) react.
    void guide_from(int p);

    // Judges a click: on a card, the picks towards a pair; on a name
    // button, the name of the found pair (levels that name their pairs).
    PickOutcome judge(const Pick& pick);

    // The verdicts on show are settled: a right pair leaves the board
    // (unless leave_right is false: it waits for its name), a wrong one is
    // free again.
    void settle(bool leave_right);
    // The right name has been on show: its pair leaves the board.
    void confirm_name();

  private:
    PickOutcome judge_card(int p);
    PickOutcome judge_name(int subject);

    std::vector<CardPlace> places_;
    int cards_ = 0;
    bool naming_ = false;
    int picks_in_pair_ = 0;
    int first_subject_ = 0;
    bool name_chosen_ = false;
    int first_pick_ = 0;
    int second_pick_ = 0;
    int pick_subject_ = 0;
};

} // namespace cosmo
