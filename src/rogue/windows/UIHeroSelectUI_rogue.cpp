/*
 * Offers upgrades of one unit while UITrain_rogue is open and the camp's recruits otherwise. The
 * id that Choose gets goes on to UIRecuit_rogue, which asks about the same window again to tell
 * the two cases apart.
 */
#include "rogue/windows/UIHeroSelectUI_rogue.h"

#include "config/DBManager.h"
#include "config/HeroDBManager.h"
#include "rogue/TrialCamp.h"
#include "rogue/windows/UIRecuit_rogue.h"
#include "rogue/windows/UITrain_rogue.h"
#include "ui/UIManager.h"

namespace Deepward {

void UIHeroSelectUI_rogue::SetHeroId(int heroId) {
    if (UITrain_rogue::IsOpen()) {
        UIHeroSelectUI::SetHeroId(heroId);
        return;
    }
    heroSelectCom->title->SetText("招募");
    Offer("请选择要招募的兵种", TrialCamp::Offers());
}

std::string UIHeroSelectUI_rogue::Caption(int heroId) const {
    return DB().HeroDB->GetName(heroId);
}

void UIHeroSelectUI_rogue::Choose(int heroId) {
    UIManager::Instance().PopupView<UIRecuit_rogue>().SetHeroId(heroId);
    RemoveSelf();
}

} // namespace Deepward
