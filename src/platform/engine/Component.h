#pragma once

#include "platform/engine/Node.h"

class Routine;
struct Element;

/// Behaviour attached to a node. The hooks come in this order:
///
///  1. Configure, for a component of a template: the whole template is built by then.
///  2. Awake and OnEnable, inside the call that creates it, or when its node first becomes active.
///  3. Start, before its first Update: whoever created it can set its fields in between.
///  4. FixedUpdate, Update and LateUpdate, while it is enabled and its node is active.
///  5. OnDisable and OnDestroy, if it ever woke. It is still alive during them.
///
/// What a hook throws is logged, and the frame goes on.
class Component : public Object {
public:
    /// Valid until the end of the frame in which it is destroyed.
    Node& GetNode() const { return *node_; }
    const std::string& Name() const { return node_->Name(); }
    /// The node of that name or path at any depth below; throws when missing or of another kind.
    template <class T = Node>
    T& Get(std::string_view path) const {
        return node_->Get<T>(path);
    }
    template <class T>
    Handle<T> GetComponent() const {
        return node_->GetComponent<T>();
    }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// Calls back after a delay (0 is the next frame), active or not, unless it has died. The same
    /// callback may wait several times over.
    void Invoke(const Action& callback, float delay);
    void InvokeRepeating(const Action& callback, float delay, float interval);
    void CancelInvoke(const Action& callback);
    /// Cancels all that this component owns.
    void CancelInvoke();

    /// Runs a routine up to its first wait, and on from there in later frames. It ends when the
    /// component dies or its node is deactivated.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Reads the attributes of its `<script>` element.
    virtual void Configure(const Element& /*element*/) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The window was minimised or restored.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// Answers a message of that name: Node::SendMessage, or the click of a button at or below
    /// this node with `onClick="name"` and, if wanted, `argument="..."`.
    void Expose(std::string message, const Action& handler);
    void Expose(std::string message, const Callback<std::string>& handler);
    template <class T, class... Params>
    void Expose(std::string message, void (T::*method)(Params...)) {
        Expose(std::move(message),
               Callback<std::decay_t<Params>...>(static_cast<T*>(this), method));
    }

private:
    friend class Node;
    friend class Scheduler;

    void RunHook(void (Component::*hook)());
    void FollowActivity(bool nodeIsActive);
    void End();
    bool Receive(std::string_view message, const std::string& argument);

    Node* node_ = nullptr;
    std::vector<std::pair<std::string, Callback<std::string>>> handlers_;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool ended_ = false;
};
