/*
 * Fills the window from item ids or icon names and holds it until its shine has ended: both
 * SetItem overloads rebuild the list and end in Reveal, whose callback turns on the mask's touch,
 * so that a tap can remove the view.
 */
#include "ui/UINewItem.h"

#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/PictureUrl.h"
#include "ui/bindings/City/FUIItemUnitCom.h"

namespace Deepward {

void UINewItem::Awake(Handle<Node> go) {
    FUINewItemUI::Awake(go);
    armCom->mask->OnClick().Add(this, &FUI::RemoveSelf);
    SetDismissable(false);
}

void UINewItem::SetItem(const ItemDic& items) {
    // Old units go back to the pool first, so a second call replaces the earlier gains instead of
    // adding to them.
    armCom->unitList->RemoveChildrenToPool();
    for (const auto& [id, count] : items) {
        AddUnit(DB().ItemDB->GetUrl(id), count);
    }
    Reveal();
}

void UINewItem::SetItem(const OrderedMap<std::string, int>& items) {
    armCom->unitList->RemoveChildrenToPool();
    for (const auto& [icon, count] : items) {
        AddUnit(IconUrl(icon), count);
    }
    Reveal();
}

void UINewItem::AddUnit(const std::string& url, int count) {
    auto& unit = Of<FGUI::City::FUIItemUnitCom>(armCom->unitList->AddItemFromPool());
    unit.itemLoader->SetUrl(url);
    unit.countText->SetText(count);
}

void UINewItem::Reveal() {
    armCom->showAnim->Play();
    armCom->shineAnim->Play({this, [this] { SetDismissable(true); }});
}

void UINewItem::SetDismissable(bool dismissable) {
    armCom->mask->SetTouchable(dismissable);
    armCom->tipText->SetVisible(dismissable);
}

} // namespace Deepward
