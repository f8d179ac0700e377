/*
 * Passes the text on to the platform layer, which does the actual copying.
 */
#include "core/ClipboardExtension.h"

#include "platform/engine/Desktop.h"

namespace Deepward::ClipboardExtension {

void CopyToClipboard(const std::string& str) {
    Desktop::SetClipboard(str);
}

} // namespace Deepward::ClipboardExtension
