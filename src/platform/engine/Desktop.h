#pragma once

#include <string>

/// What the desktop offers beside the window.
namespace Desktop {

std::string Clipboard();
void SetClipboard(const std::string& text);
/// Shows an http(s) address in the browser; false for anything else. A scripted run only logs it.
bool OpenUrl(const std::string& url);

} // namespace Desktop
