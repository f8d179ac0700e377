#pragma once

#include "core/ItemDic.h"
#include "services/ServiceReply.h"
#include "ui/bindings/City/FUICdkeyUI.h"

#include <optional>

namespace Deepward {

/// Redeems a gift code. The service checks the code; how often one save may receive the gift
/// behind it is checked here.
class UICdkey : public FGUI::City::FUICdkeyUI {
public:
    void Awake(Handle<Node> go) override;

private:
    /// What a code holds besides gems.
    struct Gift {
        std::optional<int> id;
        std::optional<int> limit;
        ItemDic items;
    };

    static Gift ReadGift(const Json& rewards);
    void OnPosBtnClick();
    void Redeem(const std::string& code, const Gift& gift);
    void Receive(const std::string& message, const Gift& gift);
};

} // namespace Deepward
