/*
 * Chooses the source of a picture by the form of its URL. The atlas test comes first, so it also
 * wins for a web address that contains "/Atlas/".
 */
#include "ui/MyGLoader.h"

#include "platform/base/Strings.h"
#include "services/BundleManager.h"
#include "services/HttpHelper.h"

namespace Deepward {

void MyGLoader::LoadExternal() {
    const std::string& url = Url();
    if (Strings::Contains(url, "/Atlas/")) {
        // The last slash parts sheet from frame: "UI/Atlas/Items/3" gives the sheet
        // "UI/Atlas/Items" and the frame "3".
        const std::size_t slash = url.rfind('/');
        SetSprite(BundleManager::LoadSubSpriteByName(url.substr(0, slash), url.substr(slash + 1)));
    } else if (url.starts_with("http://") || url.starts_with("https://")) {
        Download(url);
    } else if (const Sprite sprite = Sprite::Load(url)) {
        SetSprite(sprite);
    } else {
        SetPicture(BundleManager::basePath + url);
    }
}

void MyGLoader::Download(const std::string& url) {
    // The URL is captured by value, as the loader's own may have changed when the reply comes.
    HttpHelper::GetImageFromUrl(url, {this, [this, url](const Sprite& picture) {
                                          // A late reply must not replace a newer picture.
                                          if (url == Url()) {
                                              SetSprite(picture);
                                          }
                                      }});
}

} // namespace Deepward
