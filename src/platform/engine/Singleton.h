#pragma once

#include "platform/engine/Component.h"

/// For a component of which a scene holds one. The instance is the one created last, from before
/// any creation hook of its scene runs, and reads as none once it is destroyed. `Base`
/// may be a singleton itself, so that shared code finds whichever of its kinds is there.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    Singleton() { instance = this; }

    static Handle<T> Instance() { return static_cast<T*>(instance.Get()); }
    static bool isInit() { return static_cast<bool>(instance); }

private:
    static inline Handle<Singleton> instance;
};
