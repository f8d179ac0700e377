/*
 * Holds the roots of the node tree and changes what hangs below them at the end of a frame.
 * LoadScene and DestroyAtFrameEnd only note a request, so code that is still running keeps its
 * nodes. EndFrame then destroys the doomed nodes first and enters the next scene after that,
 * replacing all but the kept nodes.
 */
#include "platform/engine/Stage.h"

#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/engine/Element.h"
#include "platform/engine/Templates.h"

#include <utility>

namespace Stage {
namespace {

bool invalid = true;
std::vector<Handle<Node>> doomed;
std::string sceneName;
std::string nextScene;

Node& MakeRoot(Vec2 size, bool active) {
    // Never freed: Clear empties it while the rest of the program is still there.
    Node& root = *new Node;
    root.SetSize(size);
    root.SetActive(active);
    return root;
}

void DestroySceneNodes() {
    for (Node* root : {&World(), &Ui(), &Backstage()}) {
        for (const Handle<Node>& node : root->Children()) {
            if (node && !node->IsKeptAcrossScenes()) {
                node->Destroy();
            }
        }
    }
}

void EnterScene(const std::string& address) {
    // Loaded before anything is destroyed, so a failing load leaves the old scene in place.
    const std::shared_ptr<const Element> scene = Templates::Load(address);
    DestroySceneNodes();
    Audio::EndScene();
    // Gives Main for scenes/Main.xml. Without a slash, npos + 1 wraps to 0 and the search for the
    // dot starts from the whole address.
    sceneName = address.substr(address.rfind('/') + 1);
    sceneName = sceneName.substr(0, sceneName.find('.'));
    Log::Info("[Stage] scene {}", sceneName);

    std::vector<Handle<Node>> built;
    for (const auto& section : scene->children) {
        for (const auto& element : section->children) {
            built.emplace_back(Templates::Build(element, section->tag == "world" ? World() : Ui()));
        }
    }
    // Components wake only when every section is built, so they can find each other; one may
    // destroy a later node, hence the handles.
    for (const Handle<Node>& node : built) {
        if (node) {
            node->AwakeComponents();
        }
    }
}

} // namespace

Node& World() {
    static Node& root = MakeRoot({}, true);
    return root;
}

Node& Ui() {
    static Node& root = MakeRoot(DESIGN_SIZE, true);
    return root;
}

Node& Backstage() {
    static Node& root = MakeRoot(DESIGN_SIZE, false);
    return root;
}

Handle<Node> Find(std::string_view path) {
    const Handle<Node> found = World().FindDeep(path);
    return found ? found : Ui().FindDeep(path);
}

Handle<Node> FindWithTag(std::string_view tag) {
    const Handle<Node> found = World().FindWithTag(tag);
    return found ? found : Ui().FindWithTag(tag);
}

void LoadScene(std::string_view address) {
    nextScene = address;
}

const std::string& SceneName() {
    return sceneName;
}

void Invalidate() {
    invalid = true;
}

bool TakeInvalid() {
    return std::exchange(invalid, false);
}

void DestroyAtFrameEnd(Node& node) {
    doomed.emplace_back(node);
}

void EndFrame() {
    // Destroying a node may doom others, so this goes on until the list stays empty.
    while (!doomed.empty()) {
        for (const Handle<Node>& node : std::exchange(doomed, {})) {
            if (node) {
                node->Destroy();
            }
        }
    }
    if (!nextScene.empty()) {
        // Emptied before entering, so a failing scene is not tried again each frame, and a
        // LoadScene during the entry stays for the next EndFrame.
        Log::Guard("Scene", [] { EnterScene(std::exchange(nextScene, {})); });
    }
}

void Clear() {
    DestroySceneNodes();
    // A destruction hook may bring a lasting component back to life.
    while (World().ChildCount() + Ui().ChildCount() + Backstage().ChildCount() > 0) {
        for (Node* root : {&World(), &Ui(), &Backstage()}) {
            root->DestroyChildren();
        }
    }
    doomed.clear();
    sceneName.clear();
    nextScene.clear();
}

} // namespace Stage
