/*
 * Hands out identities by a growing serial and holds the one compiled Callback<>.
 */
#include "platform/base/Callback.h"

CallbackId CallbackId::Unique(const Object* owner) {
    static std::size_t lastSerial = 0;
    CallbackId id;
    if (owner != nullptr) {
        id.owner_ = owner->GetLife();
    }
    id.serial_ = ++lastSerial;
    return id;
}

template class Callback<>;
