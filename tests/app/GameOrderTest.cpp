#include "core/save/SaveManager.h"
#include "support/game/GameTest.h"
#include "tower/board/TowerGame.h"

#include <algorithm>
#include <array>

namespace {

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
        Play("run tests/playthroughs/steps/new_" + floors + "_classic.play");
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

    std::array order = {Game::Main, Game::Tower24, Game::Tower50};
    do {
        for (const Game game : order) {
            Visit(game);
        }
        Visit(order.back());
    } while (std::ranges::next_permutation(order).found);
}

} // namespace
