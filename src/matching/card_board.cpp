#include "matching/card_board.h"

namespace cosmo {

CardBoard::CardBoard(int places, int cards, bool naming, const PairUnderWay& carried)
    : places_(static_cast<unsigned>(places > 0 ? places : 0)),
      cards_(cards < 0 ? 0 : (cards > places ? places : cards)), naming_ {naming},
      picks_in_pair_ {carried.picks}, first_subject_ {carried.first_subject} {}

int CardBoard::judged_count() const {
    int judged = 0;
    for (int p = 0; p < cards_; ++p) {
        const CardState s = at(p).state;
        if (s == CardState::picked || s == CardState::right || s == CardState::wrong) ++judged;
    }
    return judged;
}

void CardBoard::deal(int p, CardKind kind, int subject) {
    if (p < 0 || p >= places()) return;
    CardPlace& card = places_[static_cast<unsigned>(p)];
    card.kind = kind;
    card.subject = subject;
}

void CardBoard::set_reacts(int p, bool reacts) {
    if (p >= 0 && p < places()) places_[static_cast<unsigned>(p)].reacts = reacts;
}

void CardBoard::set_all_react(bool reacts) {
    for (int p = 0; p < cards_; ++p)
        places_[static_cast<unsigned>(p)].reacts = reacts;
}

void CardBoard::guide_from(int p) {
    if (p < 0 || p >= cards_) return;
    const CardKind picked = at(p).kind;
    for (int q = 0; q < cards_; ++q)
        if (at(q).kind == picked) places_[static_cast<unsigned>(q)].reacts = false;
    places_[static_cast<unsigned>(p)].reacts = true;
}

PickOutcome CardBoard::judge(const Pick& pick) {
    return pick.target == Pick::Target::card ? judge_card(pick.index) : judge_name(pick.subject);
}

PickOutcome CardBoard::judge_card(int p) {
    if (p < 0 || p >= cards_) return PickOutcome::ignored;
    CardPlace& card = places_[static_cast<unsigned>(p)];
    if (card.state != CardState::open) {
        // A picked card is put back; a judged one cannot be picked again.
        if (picks_in_pair_ == 0) return PickOutcome::ignored;
        card.state = CardState::open;
        set_all_react(true);
        picks_in_pair_ -= 1;
        return PickOutcome::put_back;
    }
    if (judged_count() > 1) settle(true);

    card.state = CardState::picked;
    picks_in_pair_ += 1;
    pick_subject_ = card.subject;
    if (picks_in_pair_ < 2) {
        first_pick_ = p;
        first_subject_ = card.subject;
        return PickOutcome::first_pick;
    }
    picks_in_pair_ = 0;
    set_all_react(true);
    second_pick_ = p;
    CardPlace& first = places_[static_cast<unsigned>(first_pick_)];
    if (card.subject != first_subject_) {
        card.state = CardState::wrong;
        first.state = CardState::wrong;
        return PickOutcome::wrong_pair;
    }
    card.state = CardState::right;
    first.state = CardState::right;
    // A pair to name locks the board until its name is chosen.
    if (naming_) set_all_react(false);
    return PickOutcome::right_pair;
}

PickOutcome CardBoard::judge_name(int subject) {
    if (!naming_) return PickOutcome::ignored;
    if (name_chosen_) return PickOutcome::named_before;
    if (subject != pick_subject_) return PickOutcome::name_wrong;
    set_all_react(true);
    name_chosen_ = true;
    return PickOutcome::name_right;
}

void CardBoard::settle(bool leave_right) {
    for (int p = 0; p < cards_; ++p) {
        CardState& s = places_[static_cast<unsigned>(p)].state;
        if ((s == CardState::picked || s == CardState::right) && leave_right)
            s = CardState::gone;
        else if (s == CardState::wrong)
            s = CardState::open;
    }
}

void CardBoard::confirm_name() {
    name_chosen_ = false;
    settle(true);
}

} // namespace cosmo
