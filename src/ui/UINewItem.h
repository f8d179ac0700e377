#pragma once

#include "core/ItemDic.h"
#include "ui/bindings/City/FUINewItemUI.h"

namespace Deepward {

/// Shows what the player has just gained. A tap closes it once its shine has played.
class UINewItem : public FGUI::City::FUINewItemUI {
public:
    void Awake(Handle<Node> go) override;

    void SetItem(const ItemDic& items);
    /// By the names of their icons.
    void SetItem(const OrderedMap<std::string, int>& items);

private:
    void AddUnit(const std::string& url, int count);
    void Reveal();
    void SetDismissable(bool dismissable);
};

} // namespace Deepward
