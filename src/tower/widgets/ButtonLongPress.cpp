/*
 * Pointer events set and clear one flag, and Update calls back in each frame that finds it set.
 */
#include "tower/widgets/ButtonLongPress.h"

void ButtonLongPress::Awake() {
    PointerEvents& pointer = GetNode().Pointer();
    pointer.down.Add(this, [this] { pressing = true; });
    pointer.up.Add(this, [this] { pressing = false; });
    pointer.leave.Add(this, [this] { pressing = false; });
}

void ButtonLongPress::Update() {
    if (pressing) {
        callback();
    }
}
