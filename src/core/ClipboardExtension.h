#pragma once

#include <string>

/// The main game's way to the system clipboard.
namespace Deepward::ClipboardExtension {

void CopyToClipboard(const std::string& str);

} // namespace Deepward::ClipboardExtension
