/*
 * Puts what the service's configuration offers on the start menu: a notice as a popup, and the
 * first recommended game as an icon button. Both take their link from the same helper, whose
 * action does nothing for an empty address, so a notice without a link can still be confirmed.
 */
#include "menu/ServiceNotices.h"

#include "platform/engine/Desktop.h"
#include "platform/engine/Image.h"
#include "platform/ui/Label.h"
#include "services/HttpHelper.h"
#include "services/UIManager.h"
#include "tower/widgets/TowerUi.h"

#include <nlohmann/json.hpp>

namespace {

Action Opens(const std::string& url) {
    return {Unowned, [url] {
                if (!url.empty()) {
                    Desktop::OpenUrl(url);
                }
            }};
}

} // namespace

void ServiceNotices::ShowNotice(const Json& configs) {
    UIManager& popups = *UIManager::Instance();
    // The key alone decides. An empty "updateTips" shows nothing, and still keeps "tips" from
    // being shown.
    if (configs.contains("updateTips")) {
        if (const std::string text = configs.value("updateTips", ""); !text.empty()) {
            popups.Alert(text, Opens(configs.value("updateUrl", "")), false);
        }
    } else if (const std::string tips = configs.value("tips", ""); !tips.empty()) {
        popups.Confirm(tips, Opens(configs.value("tipsUrl", "")));
    }
}

void ServiceNotices::ShowRecGamesIcon(const Json& rec) {
    // A null value counts as empty, just like an empty list. Either would make at(0) throw.
    if (rec.empty()) {
        return;
    }
    const Json& game = rec.at(0);
    Node& root = TowerUi::Open("Prefabs/UI/RecGamesIcon");
    // Right above the menu, so that a notice or any other window covers it.
    root.SetSiblingIndex(root.Parent()->Get("StartMenu").SiblingIndex() + 1);
    root.Get<Label>("GameBtn/title").SetText(game.at("name").get<std::string>());
    root.Get("GameBtn").OnClick().Add(Opens(game.at("url").get<std::string>()));
    Image& icon = root.Get<Image>("GameBtn/icon");
    // The icon is switched on in the callback, together with its sprite, so it does not appear
    // before there is a picture to show.
    HttpHelper::GetImageFromUrl(game.at("icon").get<std::string>(),
                                {&icon, [&icon](const Sprite& picture) {
                                     icon.SetSprite(picture);
                                     icon.SetActive(true);
                                 }});
}
