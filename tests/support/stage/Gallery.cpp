/*
 * Loads the gallery scene, fills its list and label, and ties a button to its story. The story
 * components are registered before the scene that uses them is loaded, and one frame runs before
 * its widgets are looked up.
 */
#include "support/stage/Gallery.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/Stage.h"
#include "platform/package/Assets.h"
#include "platform/story/Flowchart.h"
#include "platform/ui/Button.h"
#include "platform/ui/List.h"
#include "platform/ui/UIPackage.h"

#include <fmt/core.h>

void OpenGallery() {
    RegisterStoryComponents();
    UIPackage::Add(Assets::Read("test/UI/Gallery/Gallery_fui.bytes"));
    Stage::LoadScene("test/Gallery");
    FrameLoop::RunFrame();

    auto& stock = Stage::Ui().Get<List>("Stock");
    for (int index = 0; index < 12; ++index) {
        auto& cell = stock.AddItemFromPool().To<Button>();
        cell.SetTitle(fmt::format("货物 {}", index));
        // Even cells get the potion and odd ones the gem, six of each.
        cell.SetIcon(index % 2 == 0 ? "test/potion" : "test/gem");
    }
    Stage::Ui().Get<Label>("Coins").SetVar("count", "12.4k").FlushVars();
    Flowchart& story = *Stage::Find("Story")->GetComponent<Flowchart>();
    // The reference captures the Flowchart itself and not a local, so the handler may outlive this
    // function but not the scene's story.
    Stage::Ui().Get("Talk").OnClick().Add(&story, [&story] { story.ExecuteBlock("Gate"); });
}
