/*
 * Shows one button for each shop id in its template and opens the shop behind it once the hero has
 * visited that shop. Configure collects the ids that Start turns into buttons, so it has to run
 * first. Start and OpenShop both ask the story's flag for the shop, such as "Shop3" for id 3.
 */
#include "tower/windows/UIQuickShop.h"

#include "platform/base/Strings.h"
#include "platform/engine/Element.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tower/board/StoryBridge.h"
#include "tower/widgets/TowerUi.h"

namespace {

constexpr int COLUMNS = 2;
constexpr Color UNVISITED_COLOR = Color::Hex(0x828282);

bool IsVisited(int shopId) {
    return StoryBridge::Instance()->GetFlowChatBoolariable("Shop" + std::to_string(shopId));
}

} // namespace

void UIQuickShop::Configure(const Element& element) {
    for (const std::string& id : Strings::Split(element.Text("shop_ids"), ',')) {
        shop_ids.push_back(Strings::ParseInt(id).value());
    }
}

void UIQuickShop::Start() {
    std::vector<Handle<Button>> buttons;
    for (const int shopId : shop_ids) {
        Button& button = Bind("Items/Shop" + std::to_string(shopId) + "_Button",
                              {this, [this, shopId] { OpenShop(shopId); }});
        // Greying is only a look: the button stays bound, so a click on it still reaches OpenShop
        // and gets the tip.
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
        StoryBridge::Instance()->OpenShop(shopId);
        CloseNow();
    } else {
        TowerUi::Tip("需要开启该商店后才能使用");
    }
}
