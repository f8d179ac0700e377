#include "core/EventManager.h"
#include "core/save/SaveManager.h"
#include "platform/engine/Stage.h"
#include "services/EventManager.h"
#include "support/game/GameTest.h"
#include "tower/board/TowerGame.h"

#include <algorithm>
#include <array>
#include <map>
#include <ostream>

namespace {

/// What is alive on the start menu. A game that leaves nodes or listeners behind makes it grow
/// with every visit.
struct Census {
    int nodes = 0;
    int towerListeners = 0;
    int mainListeners = 0;

    bool operator==(const Census&) const = default;
};

void PrintTo(const Census& census, std::ostream* out) {
    *out << census.nodes << " nodes, " << census.towerListeners << " + " << census.mainListeners
         << " listeners";
}

int CountNodes(const Node& node) {
    int count = 1;
    for (const Handle<Node>& child : node.Children()) {
        count += CountNodes(*child);
    }
    return count;
}

int LiveListeners(const EventBus& bus) {
    int count = 0;
    for (const auto& [id, chain] : bus.EventDic()) {
        count += static_cast<int>(std::ranges::count_if(
            chain, [](const EventBus::Entry& entry) { return !entry.id.IsOwnerDead(); }));
    }
    return count;
}

Census TakeCensus() {
    return {CountNodes(Stage::World()) + CountNodes(Stage::Ui()) + CountNodes(Stage::Backstage()),
            LiveListeners(EventManager::Instance()),
            LiveListeners(Deepward::EventManager::Instance())};
}

enum class Game { Main, Tower24, Tower50 };

/// Each visit begins and ends on the start menu, and plays a little in between.
class GameOrder : public GameTest {
protected:
    void Visit(Game game) {
        if (game == Game::Main) {
            VisitCity();
        } else if (game == Game::Tower24) {
            VisitTower("24", 3, "24层 经典模式");
        } else {
            VisitTower("50", 4, "第1层");
        }
    }

    void LeaveCity() { Play("press settingBtn\npress quitBtn\npress alertCom/posBtn\nuntil 阿岚"); }

private:
    void VisitCity() {
        Play("run tests/playthroughs/steps/main_game.play\nuntil 向灯火献祭\nwait 2");
        EXPECT_EQ(Deepward::Saved().roleExperience, cityVisits_);
        Deepward::Saved().roleExperience = ++cityVisits_;
        Play("wait 1.1");
        LeaveCity();
    }

    void VisitTower(const std::string& floors, int openingLines, const std::string& caption) {
        StartNewTowerGame(floors + "_classic");
        for (int line = 0; line < openingLines; ++line) {
            Play("press Next");
        }
        // Leaving saves only the 24-floor game.
        Play("wait 1.5\nkey F5");
        LeaveTower(caption);
        Play("until " + floors + "层\npress ResumeButton");
        LeaveTower(caption);
    }

    void LeaveTower(const std::string& caption) {
        Play("wait 1.5\nuntil " + caption);
        EXPECT_TRUE(TowerGame::Instance()->playerCanMove());
        Play("key Up\nwait 0.5\npress menuButton\npress MainMenuButton\nuntil 阿岚");
    }

    int cityVisits_ = 0;
};

TEST_F(GameOrder, AllThreeAreEnteredAndLeftInEveryOrderInOneRun) {
    Play(R"(run tests/playthroughs/steps/boot.play
            run tests/playthroughs/steps/login.play
            run tests/playthroughs/steps/tutorial.play)");
    LeaveCity();

    // A tower's listeners wait on the menu until a tower starts afresh, so a visit is held to
    // what the menu held after the first visit of its kind: the same game, after the same tower.
    std::map<std::pair<Game, Game>, Census> afterFirstVisit;
    Game lastTower = Game::Main;
    const auto visitAndCount = [&](Game game) {
        Visit(game);
        lastTower = game == Game::Main ? lastTower : game;
        Play("wait 0.5");
        const Census census = TakeCensus();
        const auto [first, isFirst] = afterFirstVisit.try_emplace({game, lastTower}, census);
        EXPECT_EQ(census, first->second) << "after a visit to game " << static_cast<int>(game);
    };
    std::array order = {Game::Main, Game::Tower24, Game::Tower50};
    do {
        for (const Game game : order) {
            visitAndCount(game);
        }
        visitAndCount(order.back());
    } while (std::ranges::next_permutation(order).found);
}

} // namespace
