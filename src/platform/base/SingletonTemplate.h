#pragma once

#include "platform/base/Handle.h"

#include <memory>

/// Owns the plain singletons, so that an application can end and another start in one process.
namespace Singletons {

void Adopt(std::unique_ptr<Object> singleton);
/// Frees them all, the youngest first.
void ReleaseAll();

} // namespace Singletons

/// Gives T one instance, made on first use and kept until the application ends.
template <class T>
class SingletonTemplate : public Object {
public:
    static T& Instance() {
        if (!_instance) {
            auto created = std::make_unique<T>();
            _instance = *created;
            Singletons::Adopt(std::move(created));
        }
        return *_instance;
    }
    /// Asks without making it, for a singleton whose making has effects of its own.
    static bool HasInstance() { return static_cast<bool>(_instance); }

private:
    static inline Handle<T> _instance;
};
