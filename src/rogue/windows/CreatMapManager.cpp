/*
 * Instantiates the map canvas and a background from prefabs, and later destroys the roots that it
 * finds by tag, since no handles are kept between the two calls.
 */
#include "rogue/windows/CreatMapManager.h"

#include "platform/engine/Image.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/windows/RougeMapManager.h"
#include "services/BundleManager.h"

namespace Deepward {

void CreatMapManager::CreatMap() {
    constexpr Vec2 BACKGROUND_POSITION{10.95F, 23.286F};
    BundleManager::InstantiatePrefab("Rouge/UI/Canvas_1")->GetComponent<RougeMapManager>()->Init();
    Node& background = *BundleManager::InstantiatePrefab("Rouge/UI/BJ");
    background.SetWorldPosition(BACKGROUND_POSITION);
    // Layers count from 1 and frames from 0.
    background.To<Image>().ShowFrame(Explore_rougeManager::Instance().layerNum - 1);
}

void CreatMapManager::DestroyMap() {
    for (const char* tag : {"RogueMap", "BJ"}) {
        if (const Handle<Node> root = Stage::FindWithTag(tag)) {
            root->Destroy();
        }
    }
}

} // namespace Deepward
