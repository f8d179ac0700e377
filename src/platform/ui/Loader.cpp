/*
 * Swaps what is shown when the address changes. The old content and sprite go first; then a
 * package address is tried as a component and after that as a picture, while other addresses go to
 * LoadExternal.
 */
#include "platform/ui/Loader.h"

#include "platform/base/Log.h"
#include "platform/engine/Element.h"
#include "platform/ui/UIPackage.h"

void Loader::SetUrl(std::string url) {
    if (url == url_) {
        return;
    }
    if (content_) {
        content_->Destroy();
    }
    // url_ still holds the old address here, which tells whether the sprite came through
    // LoadExternal.
    if (GetSprite() && !UIPackage::IsAddress(url_)) {
        FreeExternal(GetSprite());
    }
    SetSprite({});

    url_ = std::move(url);
    if (url_.empty()) {
        return;
    }
    if (!UIPackage::IsAddress(url_)) {
        LoadExternal();
        return;
    }
    content_ = UIPackage::CreateObjectFromUrl(url_, this);
    if (!content_) {
        SetSprite(UIPackage::FindPicture(url_));
    }
    if (!content_ && !GetSprite()) {
        Log::Error("[Loader] {} finds nothing at {}", Path(), url_);
    }
}

void Loader::LoadExternal() {
    SetPicture(url_);
}

void Loader::SetAttribute(const Attribute& attribute) {
    if (attribute.name == "url") {
        SetUrl(attribute.value);
    } else {
        Image::SetAttribute(attribute);
    }
}
