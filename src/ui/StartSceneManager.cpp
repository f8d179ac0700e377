/*
 * Init comes first because it creates the layers that ShowView needs.
 */
#include "ui/StartSceneManager.h"

#include "ui/UILogin.h"
#include "ui/UIManager.h"

namespace Deepward {

void StartSceneManager::Start() {
    UIManager::Instance().Init();
    UIManager::Instance().ShowView<UILogin>();
}

} // namespace Deepward
