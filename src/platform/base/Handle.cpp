/*
 * Raises the error for a dead handle; Fail must not return, since the declaration is noreturn.
 */
#include "platform/base/Handle.h"

#include "platform/base/Error.h"

void ThrowDeadHandle(const std::type_info& pointerType) {
    Fail("use of an empty or dead handle ({})", TypeName(pointerType));
}
