#include "tower/windows/UIQuickShop.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tower/DialogManager.h"
#include "tower/rules/ShopRules.h"
#include "tower/widgets/TowerUi.h"

namespace {

constexpr int COLUMNS = 2;
constexpr Color UNVISITED_COLOR = Color::Hex(0x828282);

bool IsVisited(int shopId) {
    return DialogManager::Instance()->GetFlowChatBoolariable("Shop" + std::to_string(shopId));
}

} // namespace

void UIQuickShop::Start() {
    std::vector<Handle<Button>> buttons;
    for (int shopId = 1; shopId <= ShopRules::SHOP_COUNT; ++shopId) {
        Button& button = Bind("Items/Shop" + std::to_string(shopId) + "_Button",
                              {this, [this, shopId] { OpenShop(shopId); }});
        if (!IsVisited(shopId)) {
            button.Get<Label>("Text").SetColor(UNVISITED_COLOR);
            button.Get("icon").SetGrayed(true);
        }
        buttons.emplace_back(button);
    }
    Bind("closeBtn", {this, [this] { PopOut(); }});
    FocusOn(buttons, COLUMNS);
    HoldHero();
    RaisePad();
    PopIn();
}

void UIQuickShop::OpenShop(int shopId) {
    if (IsVisited(shopId)) {
        DialogManager::Instance()->OpenShop(shopId);
        CloseNow();
    } else {
        TowerUi::Tip("需要开启该商店后才能使用");
    }
}
