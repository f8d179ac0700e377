/*
 * Ties ten service components to text names, each spelled like its class, once the kits have
 * registered their own. The class is a template argument, so a new component needs both its header
 * included here and a line of its own in the function; the name given there is the one that
 * element files must use.
 */
#include "services/ServiceComponents.h"

#include "platform/engine/Templates.h"
#include "platform/kits/KitComponents.h"
#include "services/ServiceStarter.h"
#include "services/SimpleFrameAnimation.h"
#include "services/SocialLoginManager.h"
#include "services/UIConfirmBox.h"
#include "services/UIIdCardVerify.h"
#include "services/UIInputBox.h"
#include "services/UILoading.h"
#include "services/UIManager.h"
#include "services/UISDKLogin.h"
#include "services/UITips.h"

void RegisterServiceComponents() {
    RegisterKitComponents();
    Templates::RegisterComponent<ServiceStarter>("ServiceStarter");
    Templates::RegisterComponent<SimpleFrameAnimation>("SimpleFrameAnimation");
    Templates::RegisterComponent<SocialLoginManager>("SocialLoginManager");
    Templates::RegisterComponent<UIConfirmBox>("UIConfirmBox");
    Templates::RegisterComponent<UIIdCardVerify>("UIIdCardVerify");
    Templates::RegisterComponent<UIInputBox>("UIInputBox");
    Templates::RegisterComponent<UILoading>("UILoading");
    Templates::RegisterComponent<UIManager>("UIManager");
    Templates::RegisterComponent<UISDKLogin>("UISDKLogin");
    Templates::RegisterComponent<UITips>("UITips");
}
