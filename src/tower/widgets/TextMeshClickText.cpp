/*
 * Finds the link under the pointer at each click and opens its id as the URL, so the id must be
 * the full address.
 */
#include "tower/widgets/TextMeshClickText.h"

#include "platform/base/Log.h"
#include "platform/engine/Desktop.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pointer.h"

void TextMeshClickText::Awake() {
    GetNode().OnClick().Add(this, &TextMeshClickText::OnPointerClick);
}

void TextMeshClickText::OnPointerClick() {
    const Label& text = GetNode().To<Label>();
    const int index = text.LinkIndexAt(Pointer::Position());
    Log::Info("Click LinkIndex: {}", index);
    // A negative index means that the click hit no link.
    if (index >= 0) {
        Desktop::OpenUrl(text.LinkId(index));
    }
}
