#pragma once

#include "platform/engine/Node.h"
#include "ui/LayerEnum.h"

namespace Deepward {

/// The base of every generated binding and, through those, of every window of the main game. A
/// binding belongs to the node that it is bound to, and a nested one to its parent binding, so
/// everyone else keeps a Handle. It is dead from Dispose on.
class FUI : public Object {
public:
    const char* const UIPackageName;
    const char* const UIResName;
    /// The key in the window manager's registry; 0 until it is registered.
    int instanceId = 0;
    LayerEnum viewType = LayerEnum::None;
    Handle<Node> NodeGo;

    FUI(const char* packageName, const char* resName);
    ~FUI() override;

    /// Binds a new T over an existing node.
    template <class T>
    static T& Create(Node& go) {
        FUI& binding = GiveTo(go, std::make_unique<T>());
        binding.Awake(go);
        return static_cast<T&>(binding);
    }
    /// The T that is bound over a node, made on first use: for the cells of a list.
    template <class T>
    static T& Of(Node& go) {
        auto* bound = dynamic_cast<T*>(BoundTo(go));
        return bound != nullptr ? *bound : Create<T>(go);
    }

    /// Binds to a component. An override calls its base first.
    virtual void Awake(Handle<Node> go);
    /// Unbinds, destroys the node, and drops this object's bus listeners and timers. An override
    /// calls its base last.
    virtual void Dispose();
    /// Closes this window.
    void RemoveSelf();

    bool IsVisible() const { return NodeGo->IsVisible(); }
    void SetVisible(bool visible) { NodeGo->SetVisible(visible); }

protected:
    template <class T>
    void BindNested(Handle<T>& field, const char* name) {
        field = static_cast<T&>(Nest(std::make_unique<T>(), name));
    }
    template <class T>
    static void UnbindNested(Handle<T>& field) {
        if (field) {
            field->Dispose();
        }
    }

private:
    friend class UIManager;
    class Owner;

    static FUI& GiveTo(Node& go, std::unique_ptr<FUI> binding);
    static FUI* BoundTo(const Node& go);
    FUI& Nest(std::unique_ptr<FUI> binding, const char* name);
    bool IsPopView() const;

    std::vector<std::unique_ptr<FUI>> nested_;
    bool counted_ = false;
};

} // namespace Deepward
