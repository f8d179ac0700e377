// The part of Tower24Puzzle that guesses at good moves. Reluctance is measured in percent of the
// hero's life: opening a red door feels like a fight that takes that much.

#include "route/tower24/Tower24Puzzle.h"

#include "route/Ranking.h"
#include "tower/rules/ItemId.h"

#include <algorithm>

namespace {

using Goods = ShopOffer::Goods;

constexpr double TALK = 0.01;
constexpr double FREE = 0.1;
constexpr double BARGAIN = 0.3;
constexpr double LAST_RESORT = 300;
constexpr double KEY_DOORS[] = {6, 15, 20};
constexpr double WHIM = 2;
/// Life is bought when there is less of it than this many times attack and defence together.
constexpr int LOW_LIFE = 3;

} // namespace

Route Tower24Puzzle::Suggest(Dice& dice) const {
    Ranking ranking(dice, WHIM);
    for (const int piece : territory_.Met()) {
        if (territory_.IsActive(piece)) {
            ranking.Consider(piece, Reluctance(piece));
        }
    }
    const HeroStats& hero = climb_.hero;
    Goods fancy = static_cast<int>(dice() % 100) < goal_.attackShare ? Goods::ATK : Goods::DEF;
    if (goal_.buysLife && hero.HP < LOW_LIFE * (hero.ATK + hero.DEF)) {
        fancy = Goods::HP;
    }
    for (int index = 0; index < std::ssize(purchases_); ++index) {
        ranking.Consider(PieceCount() + index, Reluctance(purchases_[index], fancy));
    }
    return ranking.Moves();
}

double Tower24Puzzle::Reluctance(int piece) const {
    const Facts& facts = facts_[piece];
    switch (map_.Pieces()[piece].kind) {
    case Piece::Kind::Monster: {
        const int cost = CostOf(piece);
        if (cost < 0) {
            return Ranking::OUT_OF_THE_QUESTION;
        }
        const bool endsGame = map_.Pieces()[piece].spot.floor == CELLAR;
        return endsGame ? LAST_RESORT : FREE + 100.0 * cost / climb_.hero.HP;
    }
    case Piece::Kind::Door:
        return ItemId::IsKey(facts.id) && keepers_[KEY_SHOP] == TowerMap::NONE
                   ? KEY_DOORS[facts.id - ItemId::YELLOW_KEY]
                   : FREE;
    case Piece::Kind::Npc:
        return TALK;
    default:
        return FREE;
    }
}

double Tower24Puzzle::Reluctance(const Purchase& purchase, Goods fancy) const {
    // Shops 1 and 3 each have a better one, the next by number.
    const bool isOutdone = purchase.shop % 2 == 1 && keepers_[purchase.shop + 1] != TowerMap::NONE;
    if (!purchase.spendsAll || isOutdone || Affordable(purchase) == 0) {
        return Ranking::OUT_OF_THE_QUESTION;
    }
    const Goods goods = purchase.Offer().type;
    if (goods == Goods::Gold) {
        return 2 * WHIM * LAST_RESORT;
    }
    return goods == fancy || (goods == Goods::Level && fancy == Goods::HP)
               ? BARGAIN
               : Ranking::OUT_OF_THE_QUESTION;
}

Move Tower24Puzzle::AnyMove(Dice& dice) const {
    if (dice() % 4 == 0) {
        return pieceMoves_[dice() % pieceMoves_.size()];
    }
    return PieceCount() + static_cast<int>(dice() % purchases_.size());
}
