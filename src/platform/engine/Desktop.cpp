#include "platform/engine/Desktop.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"

#include <SDL.h>
#include <algorithm>
#include <memory>

namespace Desktop {
namespace {

/// Stands in for the clipboard where there is no display.
std::string ownClipboard;

bool HasDisplay() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

} // namespace

std::string Clipboard() {
    if (!HasDisplay()) {
        return ownClipboard;
    }
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
    ownClipboard = text;
    if (HasDisplay()) {
        SDL_SetClipboardText(text.c_str());
    }
}

bool OpenUrl(const std::string& url) {
    const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
    if (!isWeb || std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; })) {
        Log::Warning("[Desktop] not a web address: {}", url);
        return false;
    }
    Log::Info("[Desktop] OpenUrl {}", url);
    return Clock::IsVirtual() || SDL_OpenURL(url.c_str()) == 0;
}

} // namespace Desktop
