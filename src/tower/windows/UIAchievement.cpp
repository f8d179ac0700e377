/*
 * Shows one tower's achievements, one group at a time. Open sets the tower before Start runs; from
 * then on a choice flows one way, from SelectGame to SelectTab to Show, which rebuilds the rows
 * from the AchievementBook. The chosen game and tab are kept in members, so a finished sync can
 * call Show alone and redraw the same page.
 */
#include "tower/windows/UIAchievement.h"

#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "services/GlobalData.h"
#include "services/NodeSprites.h"
#include "services/UIManager.h"
#include "tower/achievements/AchievementBook.h"
#include "tower/achievements/AchievementSync.h"
#include "tower/widgets/TowerUi.h"

#include <fmt/core.h>

namespace {

struct Tab {
    const char* button;
    // Compared with the type in each achievement's configuration, so the two texts must agree; an
    // achievement that matches no tab is counted but not listed.
    const char* type;
    const char* description;
};

constexpr Tab TABS[] = {
    {"tap1", "探索", ""},
    {"tap2", "进阶", "进阶难度：有一定的难度但相对简单，建议已通关玩家尝试挑战"},
    {"tap3", "挑战", "挑战难度：难度较高，需要仔细思考才能达成"},
    {"tap4", "超越", "超越难度：警告！需要大量的思考计算，建议有足够熟练度的大佬挑战"},
};

// Each text is both the key of a book and part of a button's name: "24" gives "game24Btn".
constexpr const char* GAMES[] = {"24", "50"};

std::string ButtonOfGame(const std::string& game) {
    return "game" + game + "Btn";
}

} // namespace

void UIAchievement::Open(const std::string& game) {
    TowerUi::Open<UIAchievement>("Prefabs/UI/Achievement").SetGame(game);
}

void UIAchievement::Start() {
    std::vector<Handle<Button>> buttons;
    for (const char* each : GAMES) {
        buttons.emplace_back(Bind(ButtonOfGame(each), {this, [this, each] { SelectGame(each); }}));
    }
    for (int i = 0; i < std::ssize(TABS); ++i) {
        buttons.emplace_back(Bind(TABS[i].button, {this, [this, i] { SelectTab(i); }}));
    }
    buttons.emplace_back(Bind("syncBtn", {this, &UIAchievement::OnSync}));
    Bind("closeBtn", {this, [this] { PopOut("Bg"); }});
    // Seven buttons: two games, four tabs and the sync. The close button is left out.
    FocusOn(buttons, static_cast<int>(buttons.size()));
    HidePad();
    HoldHero();
    PopIn("Bg");
    SelectGame(game);
}

void UIAchievement::SelectGame(const std::string& chosen) {
    // Start passes the member itself, so this may be a self-assignment, which std::string allows.
    game = chosen;
    for (const char* each : GAMES) {
        Button& button = Get<Button>(ButtonOfGame(each));
        each == game ? Utils::ImageToColored(button) : Utils::ImageToGray(button);
    }
    SelectTab(0);
}

void UIAchievement::SelectTab(int index) {
    // Show reads this, so it has to be set first.
    tab_ = index;
    for (int i = 0; i < std::ssize(TABS); ++i) {
        Utils::ChangeSprite(Get(TABS[i].button).Get("frame"),
                            i == index ? "Sprites/UI/frame/TabMenuFrame_n.png"
                                       : "Sprites/UI/frame/TabMenuFrame_s.png",
                            -1);
    }
    const std::string advice = game == "50" && index > 0 ? "\n建议在上古模式下完成所有成就" : "";
    Get<Label>("descText").SetText(TABS[index].description + advice);
    Get("descText").SetVisible(index > 0);
    Show();
    Get<ScrollView>("content").ScrollToStart();
}

// The count covers every group while rows appear for the open one alone: 30 achievements with 12
// earned read 12/30 on each tab. Without a book the list stays empty and the count is 0/0.
void UIAchievement::Show() {
    Get("content").DestroyChildren();
    int earned = 0;
    int total = 0;
    if (const AchievementBook* book = AchievementBook::Of(game)) {
        for (const auto& [id, config] : book->achievementConfig()) {
            ++total;
            earned += book->Has(id) ? 1 : 0;
            if (config.type == TABS[tab_].type) {
                AddRow(*book, config);
            }
        }
    }
    Get<Label>("starText").SetText(fmt::format("{}/{}", earned, total));
}

void UIAchievement::AddRow(const AchievementBook& book, const AchievementConfig& config) {
    // Unlike the handbook's, this template must survive, because each Show clones it again; it
    // therefore has to lie outside "content", whose children Show destroys.
    Node& row = Templates::Clone(Get("firstItem"), Get("content"));
    row.SetName("Achievement_" + std::to_string(config.id));
    row.SetActive(true);
    row.Get<Label>("name").SetText(config.name);
    row.Get<Label>("desc").SetText(config.desc);
    if (book.Has(config.id)) {
        row.Get<Label>("time").SetText(book.Get(config.id).timestamp.Format("%Y-%m-%d %H:%M") +
                                       " 解锁");
    } else {
        row.Get<Label>("name").SetColor(Color::GRAY);
        row.Get<Label>("desc").SetColor(Color::GRAY);
        row.Get("time").SetVisible(false);
        Utils::ChangeSprite(row.Get("icon"), "Sprites/UI/achievement/achievement_grey.png", -1);
    }
}

void UIAchievement::OnSync() {
    if (GlobalData::Instance().uid <= 0) {
        TowerUi::Tip("同步云端成就，请先在主界面登录账号");
        return;
    }
    UIManager::Instance()->Confirm(
        "是否要同步成就到云端？该操作会上传数据到云端，并下载云端数据到本地（合并两份数据）",
        {this, [this] {
             AchievementSync::MergeBothTowers({this, &UIAchievement::Show});
         }});
}
