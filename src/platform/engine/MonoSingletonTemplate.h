#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Stage.h"

/// Gives the component T one instance, made on first use on a node of its own that outlives
/// scenes. A T placed in a scene by hand does not become the instance.
template <class T>
class MonoSingletonTemplate : public Component {
public:
    static T& Instance() {
        if (!_instance) {
            Node& node = Stage::World().Add(TypeName(typeid(T)));
            node.KeepAcrossScenes();
            auto component = std::make_unique<T>();
            // Set first: the creation hook may ask for the instance.
            _instance = *component;
            node.Attach(std::move(component));
        }
        return *_instance;
    }

protected:
    virtual void OnInstanceCreate() {}
    virtual void OnInstanceDestroy() {}

    void Awake() override { OnInstanceCreate(); }
    void OnDestroy() override {
        OnInstanceDestroy();
        _instance = nullptr;
    }

private:
    static inline Handle<T> _instance;
};
