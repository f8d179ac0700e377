/*
 * Reads the tower for one mode and turns the text fields of its pieces into plain numbers, flags
 * and piece indices. The constructor lets TowerMap load the floors first, then reads each piece
 * once and notes the monsters that react to steps. Facts are stored in the order of Pieces(), so
 * one index serves both lists.
 */
#include "route/tower50/Blueprint.h"

#include "platform/base/Error.h"
#include "platform/base/Strings.h"
#include "tower50/rules/Ashgrove_BattleRule.h"

namespace {

std::vector<std::string> VariantsOf(Ashgrove_Mode mode) {
    return {mode == Ashgrove_Mode::Difficult ? "_difficult" : "_none",
            IsAncient(mode) ? "_ancient" : "_none"};
}

// Gold depends on the mode, and -1 tells DropGold that the field is absent, which a field set to 0
// could not.
void ReadMonster(const Piece& piece, Ashgrove_Mode mode, Blueprint::Facts& facts) {
    const bool hasAncientGold = piece.fields.contains("ANCIENT_DROP_GOLD");
    const int gold = Ashgrove_BattleRule::DropGold(
        piece.Number("DROP_GOLD"), hasAncientGold ? piece.Number("ANCIENT_DROP_GOLD") : -1, mode);
    facts.id = piece.Number("monsterId");
    facts.stats = {piece.Number("HP"), piece.Number("ATK"), piece.Number("DEF"),
                   piece.Number("DROP_EXP"), gold};
    facts.magicAtk = piece.Number("MagicMonster.MAGIC_ATK");
    facts.squeezeRate = piece.Number("SqueezeMonster.SQUEEZE_ATK_RATE");
    facts.fallsBack = piece.Flag("FallbackMonster.");
    facts.isLarge = piece.Number("size") > 1;
    if (piece.Flag("TRIGGER_EVENT")) {
        // Monsters that name a shared event use its blocks; the others use blocks that begin with
        // their own name.
        const std::string shared = piece.Text("TRIGGER_EVENT_NAME");
        facts.blocks = shared.empty() ? piece.name : shared;
    }
}

} // namespace

// Hazards are filed by floor counted from LOWEST, so floor -10 goes to entry 0 and floor 23 to
// entry 33.
Blueprint::Blueprint(Ashgrove_Mode mode) : TowerMap(ROUTE_FLOORS, VariantsOf(mode)) {
    for (const Piece& piece : Pieces()) {
        const Facts& facts = facts_.emplace_back(ReadFacts(piece, mode));
        if (facts.magicAtk > 0 || facts.squeezeRate > 0 || facts.fallsBack) {
            hazards_[piece.spot.floor - LOWEST].push_back(PieceCount() - 1);
        }
    }
}

// The first branch that fits wins. A door that waits for DIE_MONSTERS therefore gets its keepers
// but no key, and its id stays 0.
Blueprint::Facts Blueprint::ReadFacts(const Piece& piece, Ashgrove_Mode mode) const {
    Facts facts;
    facts.kind = piece.kind;
    facts.counter = piece.Text("countTo");
    if (piece.kind == Piece::Kind::Monster) {
        ReadMonster(piece, mode, facts);
    } else if (piece.kind == Piece::Kind::Item) {
        facts.id = piece.Number("ITEMID");
        facts.gains = {.HP = piece.Number("HP"),
                       .ATK = piece.Number("ATK"),
                       .DEF = piece.Number("DEF"),
                       .GOLD = piece.Number("GOLD")};
    } else if (piece.kind == Piece::Kind::Stairs) {
        facts.landing = piece.Landing();
    } else if (piece.Text("eventName") == "DIE_MONSTERS") {
        // Keepers are looked up on the piece's own floor through TowerMap, so they may come later
        // in the list than the door itself.
        for (const std::string& name : Strings::Split(piece.Text("eventParams"), '|')) {
            facts.keepers.push_back(Get(piece.spot.floor, name));
        }
    } else if (piece.kind == Piece::Kind::Door) {
        facts.id = piece.Number("eventParams");
        facts.neverOpens = piece.Text("eventName") == "NEVER";
    }
    return facts;
}

int Blueprint::Get(int floor, const std::string& path) const {
    const int piece = Find(floor, path);
    if (piece == NONE) {
        Fail("floor {} has no {}", floor, path);
    }
    return piece;
}
