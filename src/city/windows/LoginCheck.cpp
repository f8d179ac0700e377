/*
 * Tells whether a user is logged in, which means a uid above 0, and shows a tip if not.
 */
#include "city/windows/LoginCheck.h"

#include "core/CommonSetting.h"
#include "core/MsgManager.h"
#include "services/GlobalData.h"

namespace Deepward {

bool CheckLogin() {
    const bool loggedIn = GlobalData::Instance().uid > 0;
    if (!loggedIn) {
        MsgManager::Instance().PopupTextTip(CommonSetting::STRING_UNLOGIN);
    }
    return loggedIn;
}

} // namespace Deepward
