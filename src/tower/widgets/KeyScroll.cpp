/*
 * Passes typed up and down arrows to the node's scroll view as wheel steps of 1 and -1.
 */
#include "tower/widgets/KeyScroll.h"

#include "platform/engine/Input.h"
#include "platform/ui/ScrollView.h"

void KeyScroll::Update() {
    if (Input::WasKeyTyped(Key::Up)) {
        GetNode().To<ScrollView>().ScrollByWheel(1);
    }
    if (Input::WasKeyTyped(Key::Down)) {
        GetNode().To<ScrollView>().ScrollByWheel(-1);
    }
}
