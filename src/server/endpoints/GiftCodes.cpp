/*
 * Answers two requests about a gift code: one previews the gift, the other grants it. Both go
 * through the same checks, so a preview refuses whatever a redemption would refuse at that moment.
 * A use is remembered per account as a digest of the normalised code.
 */
#include "server/Endpoints.h"

#include "platform/base/Digest.h"
#include "platform/base/Strings.h"

namespace Server::Endpoints {
namespace {

// Gifts are looked up by this form, so their keys must be lower case: " Abc1 " finds "abc1".
std::string TypedCode(const Call& call) {
    return Strings::Lower(Strings::Trim(call.form.Text("cdkey")));
}

const Gift& RedeemableGift(const Call& call, const Account& account) {
    const auto found = call.content.gifts.find(TypedCode(call));
    if (found == call.content.gifts.end()) {
        throw Refusal("兑换码无效");
    }
    const Gift& gift = found->second;
    // 0 means no end. With an end of 1000, a call at 999 passes and one at 1000 is refused.
    if (gift.expires != 0 && call.now >= gift.expires) {
        throw Refusal("兑换码已过期");
    }
    if (call.db.Find("SELECT 1 FROM redemptions WHERE uid = ? AND code_digest = ?", account.Uid(),
                     Digest::Sha256(found->first))) {
        throw Refusal("你已经使用过该兑换码");
    }
    // The towers would take the gems and lose the items.
    if (gift.rewards.contains("ITEMS") && call.app != App::Main) {
        throw Refusal("该兑换码含有城镇物资，请进入城镇后在设置中兑换");
    }
    return gift;
}

} // namespace

Json CheckGiftCode(const Call& call) {
    const Gift& gift = RedeemableGift(call, call.RequireAccount());
    return {{"msg", gift.message}, {"rewards", gift.rewards}};
}

Json UseGiftCode(const Call& call) {
    Account account = call.RequireAccount();
    const Gift& gift = RedeemableGift(call, account);
    call.db.Run("INSERT INTO redemptions VALUES (?, ?)", account.Uid(),
                Digest::Sha256(TypedCode(call)));
    account.Credit(gift.gems);
    return {{"msg", gift.message}, {"rewards", gift.rewards}, {"GEM", account.Gems()}};
}

} // namespace Server::Endpoints
