#pragma once

#include "platform/engine/Image.h"

/// Shows whatever an address names: a picture or a component of a UI package ("ui://..."), or
/// anything else that LoadExternal can find.
class Loader : public Image {
public:
    const std::string& Url() const { return url_; }
    /// The empty address clears it.
    void SetUrl(std::string url);
    /// The component it shows, if the address names one.
    Handle<Node> Content() const { return content_; }

    void SetAttribute(const Attribute& attribute) override;

protected:
    /// Finds Url() and ends, now or later, in SetSprite. By default a picture of the package.
    virtual void LoadExternal();
    /// The picture that LoadExternal gave is no longer shown.
    virtual void FreeExternal(const Sprite& /*sprite*/) {}

private:
    std::string url_;
    Handle<Node> content_;
};
