/*
 * Ties the life of a binding to its node and keeps count of the open pop-up views. GiveTo moves
 * the binding into an Owner component on the node, and Awake then records the node and counts the
 * view if its layer asks for it. Dispose undoes both, while RemoveSelf goes through UIManager so
 * that the registry entry goes too.
 */
#include "ui/FUI.h"

#include "core/EventManager.h"
#include "platform/base/Timers.h"
#include "platform/engine/Component.h"
#include "ui/UIManager.h"

#include <utility>

namespace Deepward {

/// Keeps a binding in memory for as long as its node is.
class FUI::Owner : public Component {
public:
    explicit Owner(std::unique_ptr<FUI> owned) : binding(std::move(owned)) {}

    const std::unique_ptr<FUI> binding;

private:
    // Covers a node that is destroyed without Dispose: handles to the binding must read as none
    // from then on.
    void OnDestroy() override { binding->MarkDead(); }
};

FUI::FUI(const char* packageName, const char* resName)
    : UIPackageName(packageName), UIResName(resName) {}

FUI::~FUI() = default;

void FUI::Awake(Handle<Node> go) {
    NodeGo = go;
    if (IsPopView()) {
        counted_ = true;
        ++UIManager::Instance().popViewCount;
        EventManager::Instance().TriggerEvent("onPopViewShow", std::string(UIResName));
    }
}

void FUI::Dispose() {
    EventManager::Instance().RemoveEventListeners(this);
    Timers::RemoveAllOf(this);
    MarkDead();
    if (NodeGo) {
        NodeGo->Destroy();
    }
    // Clearing the flag while reading it keeps a second Dispose from lowering the count twice.
    if (std::exchange(counted_, false)) {
        --UIManager::Instance().popViewCount;
        EventManager::Instance().TriggerEvent("onPopViewRemove", std::string(UIResName));
    }
}

void FUI::RemoveSelf() {
    UIManager::Instance().RemoveView(*this);
}

FUI& FUI::GiveTo(Node& go, std::unique_ptr<FUI> binding) {
    // Taken before the move empties the pointer; the object itself stays where it is on the heap.
    FUI& given = *binding;
    go.Attach(std::make_unique<Owner>(std::move(binding)));
    return given;
}

FUI* FUI::BoundTo(const Node& go) {
    const Handle<Owner> owner = go.GetComponent<Owner>();
    return owner ? owner->binding.get() : nullptr;
}

FUI& FUI::Nest(std::unique_ptr<FUI> binding, const char* name) {
    FUI& nested = *nested_.emplace_back(std::move(binding));
    nested.Awake(NodeGo->Find(name));
    return nested;
}

bool FUI::IsPopView() const {
    return viewType == LayerEnum::Window || viewType == LayerEnum::Top;
}

} // namespace Deepward
