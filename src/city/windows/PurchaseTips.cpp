/*
 * Compares each purchase result with the one before and pops up a tip only if the good or the
 * outcome differs, so success, success, failure on one good gives at most two tips.
 */
#include "city/windows/PurchaseTips.h"

#include "core/CommonSetting.h"
#include "core/MsgManager.h"

namespace Deepward {

void PurchaseTips::Report(int goodId, bool success, const std::string& successText) {
    if (goodId != lastGoodId || success != lastPurchaseSuccess) {
        MsgManager::Instance().PopupTextTip(success ? successText
                                                    : CommonSetting::STRING_LACK_OF_ITEM);
    }
    lastGoodId = goodId;
    lastPurchaseSuccess = success;
}

} // namespace Deepward
