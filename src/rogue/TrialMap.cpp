/*
 * Builds a map from a seed in passes over a fixed grid of slots. Generator numbers the slots,
 * marks the entrances, links each level to the next, which marks further slots as used, then goes
 * back down giving rooms a position, a kind and contents. Unused slots are dropped at the end, and
 * TrialMap keeps the rest. The passes share one random sequence, so adding, removing or reordering
 * a draw shifts those after it.
 */
#include "rogue/TrialMap.h"

#include "config/DBManager.h"
#include "config/RogueChestDBManager.h"
#include "config/RogueLayerDBManager.h"
#include "config/RogueRoomDBManager.h"
#include "config/RogueWeightDBManager.h"
#include "rogue/SeededRandom.h"

#include <algorithm>
#include <numeric>

namespace Deepward {
namespace {

constexpr int MAX_LEVEL = TrialMap::MAX_LEVEL;
constexpr int MAX_COUNT = TrialMap::MAX_COUNT;
/// The links that leave this level spread less.
constexpr int NARROW_LEVEL = 11;
/// A fork on this level may lead to two rooms of one kind.
constexpr int TWIN_LEVEL = 7;
constexpr int LAYERS_PER_KIND = 3;

/// A room lies anywhere in its cell, but this far from the edges.
constexpr int PADDING = 36;
constexpr int CELL_ACROSS = 102;
constexpr int CELL_UPWARDS = 100;
constexpr int BOSS_X = 254;
constexpr int BOSS_LIFT = 90;

// Level 3, slot 2 is 2 * 5 + 2 = 12. Level 15 ends at 74 and the top level starts at 79, so 75 to
// 78 are never numbered and stay unused.
int ValueOf(int level, int slot) {
    return (level == MAX_LEVEL ? TrialMap::BOSS_VALUE : (level - 1) * MAX_COUNT) + slot;
}

void EraseFirst(std::vector<int>& list, int value) {
    if (const auto found = std::ranges::find(list, value); found != list.end()) {
        list.erase(found);
    }
}

/// The kinds that a room may still become.
struct Candidates {
    std::vector<int> types;
    std::vector<int> weights;

    explicit Candidates(int level) : types(DB().RogueLayerDB->GetRoomType(level)) {
        for (const int type : types) {
            weights.push_back(DB().RogueWeightDB->GetChance(type));
        }
    }

    /// The last kind always stays.
    void Exclude(RoomType kind) {
        if (kind != RoomType::None && types.size() >= 2) {
            EraseFirst(types, static_cast<int>(kind));
            EraseFirst(weights, DB().RogueWeightDB->GetChance(static_cast<int>(kind)));
        }
    }
};

/// Fills every slot of a map, used or not.
class Generator {
public:
    Generator(int seed, int layer, int difficulty)
        : random(seed), layer_(layer), difficulty_(difficulty) {}

    std::vector<TrialRoom> Run() {
        Number();
        UseEntrances();
        for (int level = 1; level < MAX_LEVEL; ++level) {
            Link(level);
        }
        // From the top, so that a room's kind can depend on what it leads to.
        for (int level = MAX_LEVEL; level >= 1; --level) {
            SetRoomsPosition(level);
        }
        // Until here a room's value is its index in `slots_`; erasing breaks that, so nothing may
        // call At afterwards.
        std::erase_if(slots_, [](const TrialRoom& room) { return !room.isUsed; });
        return std::move(slots_);
    }

private:
    TrialRoom& At(int level, int slot) { return slots_.at(ValueOf(level, slot)); }

    void Number() {
        slots_.resize(ValueOf(MAX_LEVEL, MAX_COUNT));
        for (int level = 1; level <= MAX_LEVEL; ++level) {
            for (int slot = 0; slot < MAX_COUNT; ++slot) {
                At(level, slot) = {.value = ValueOf(level, slot), .level = level};
            }
        }
    }

    int Use(int level, int slot) {
        At(level, slot).isUsed = true;
        return ValueOf(level, slot);
    }

    void UseEntrances() {
        // Two to four picks. Slot 0 is certain; the others may coincide, but at least one falls on
        // slots 1 to 4, so there are two entrances or more.
        const int picks = random.Next(2, 5);
        Use(1, 0);
        for (int pick = 1; pick < picks; ++pick) {
            Use(1, random.Next(1, MAX_COUNT));
        }
    }

    /// The cursor on the level above never moves back, so links never cross.
    void Link(int level) {
        int cursor = 0;
        for (int slot = 0; slot < MAX_COUNT; ++slot) {
            TrialRoom& room = At(level, slot);
            if (!room.isUsed) {
                continue;
            }
            const int spread = Spread(level, slot, cursor);
            // Draws of 0 and 1 from cursor 2 give left slot 2 and right slot 3, and the next room
            // starts from 3. Equal draws give a single link, kept in `left`.
            const int a = spread > 0 ? random.Next(spread) : 0;
            const int b = spread > 0 ? random.Next(spread) : 0;
            room.left = Use(level + 1, cursor + std::min(a, b));
            cursor += std::max(a, b);
            room.right = Use(level + 1, cursor);

            if (room.left == room.right) {
                room.right.reset();
            } else if (slot > 0 && LeadsTo(At(level, slot - 1), *room.left)) {
                // The neighbour already reaches that room, and this one still has its right link,
                // so no room is cut off.
                room.left.reset();
            }
        }
    }

    static bool LeadsTo(const TrialRoom& room, int value) {
        return room.left == value || room.right == value;
    }

    /// How many slots from the cursor on a room's links may reach; 0 when nothing is drawn.
    int Spread(int level, int slot, int cursor) {
        // Links stay within slot 4: a spread of 3 needs cursor < slot < 4, so it reaches 2 + 2 at
        // most, and a spread of 2 needs a cursor of 3 or less.
        const bool hasSpace = slot < MAX_COUNT - 1 && cursor < MAX_COUNT - 1;
        const bool lagsBehind = cursor < slot && !At(level + 1, slot).isUsed;
        if (!hasSpace && !lagsBehind) {
            return 0;
        }
        if (level == MAX_LEVEL - 1) {
            // Next(1) can only give 0, so each room gets one link, to the boss in slot 0. The two
            // draws are still used up.
            return 1;
        }
        const int usual = hasSpace && lagsBehind ? 3 : 2;
        return level == NARROW_LEVEL ? usual - 1 : usual;
    }

    void SetRoomsPosition(int level) {
        for (int slot = 0; slot < MAX_COUNT; ++slot) {
            TrialRoom& room = At(level, slot);
            if (!room.isUsed) {
                continue;
            }
            const int up = random.Next(PADDING, CELL_UPWARDS - PADDING);
            const int across = random.Next(PADDING, CELL_ACROSS - PADDING);
            room.position = level == MAX_LEVEL ? Cell{BOSS_X, up + BOSS_LIFT}
                                               : Cell{CELL_ACROSS * slot + across, up};
            SetRoomType(room, RoomType::None);
        }
    }

    // Needs the kinds of the level above. When both links lead to one kind, the right room is
    // drawn again without it, if its level offers another. That may in turn retype a room further
    // up; the recursion ends at the top, where rooms have no links.
    void SetRoomType(TrialRoom& room, RoomType exclude) {
        Candidates candidates(room.level);
        candidates.Exclude(exclude);
        room.roomType = DrawKind(candidates);

        if (room.left && room.right && room.level != TWIN_LEVEL &&
            KindOf(room.left) == KindOf(room.right)) {
            SetRoomType(slots_.at(*room.right), KindOf(room.left));
        }
        // Exclusions add up: with a chest to the left and a camp to the right, a room drawn as a
        // chest and then as a camp is drawn a third time with neither, as long as another kind
        // remains.
        for (const std::optional<int>& child : {room.left, room.right}) {
            if (KindOf(child) == room.roomType && AvoidsRepeats(room.roomType)) {
                candidates.Exclude(room.roomType);
                room.roomType = DrawKind(candidates);
            }
        }
        DrawContents(room);
    }

    RoomType KindOf(std::optional<int> value) const {
        return value ? slots_.at(*value).roomType : RoomType::None;
    }

    static bool AvoidsRepeats(RoomType kind) {
        return kind == RoomType::Elite || kind == RoomType::Chest || kind == RoomType::Camp;
    }

    RoomType DrawKind(const Candidates& candidates) {
        return static_cast<RoomType>(GetRandom(candidates.types, candidates.weights));
    }

    /// One draw for each entry tried; 0 when none wins.
    int GetRandom(const std::vector<int>& types, const std::vector<int>& weights) {
        // For weights 50, 30 and 20 the bound starts at 101. The first wins on 1 to 50 of 100, the
        // second on 1 to 30 of the 50 left, the third on all 20 left, so the chances are 50, 30
        // and 20 percent.
        int bound = std::accumulate(weights.begin(), weights.end(), 1);
        for (std::size_t index = 0; index < types.size(); ++index) {
            if (random.Next(1, bound) <= weights.at(index)) {
                return types[index];
            }
            bound -= weights[index];
        }
        return 0;
    }

    void DrawContents(TrialRoom& room) {
        // A retyped room forgets what it held.
        room.enemyID = room.allCoin = room.allExp = room.dropNum = 0;
        room.chestName.clear();
        if (room.IsFight()) {
            const auto& fights = DB().RogueRoomDB;
            // Rows go by kind, then by layer: an elite on layer 2 is row 2 + 3 * 1 = 5.
            const int row = layer_ + LAYERS_PER_KIND * (static_cast<int>(room.roomType) - 1);
            const std::vector<int>& monsters = fights->GetLayerMonster(row);
            // One draw however long the list is, so the layer doesn't shift the draws that follow.
            room.enemyID = monsters.at(random.Next(static_cast<int>(monsters.size())));
            room.allCoin = fights->GetCoinNum(row) * difficulty_;
            room.allExp = fights->GetExpMult(row) * difficulty_;
        } else if (room.roomType == RoomType::Chest) {
            const auto& chests = DB().RogueChestDB;
            const int index = GetRandom({1, 2, 3, 4}, chests->GetWeightList()) - 1;
            room.chestName = chests->GetNameList().at(index);
            room.dropNum = chests->GetDropNumList().at(index);
        }
    }

    SeededRandom random;
    int layer_;
    int difficulty_;
    /// Indexed by value.
    std::vector<TrialRoom> slots_;
};

} // namespace

TrialMap::TrialMap(int seed, int layer, int difficulty)
    : rooms_(Generator(seed, layer, difficulty).Run()) {}

const TrialRoom* TrialMap::Find(int value) const {
    // With the unused rooms gone a value is no longer an index, so it has to be searched for.
    const auto found = std::ranges::find(rooms_, value, &TrialRoom::value);
    return found != rooms_.end() ? &*found : nullptr;
}

} // namespace Deepward
