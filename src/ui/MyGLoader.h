#pragma once

#include "platform/ui/Loader.h"

namespace Deepward {

/// The main game's loader. Besides the resources of UI packages it shows a frame of a sheet under
/// an "Atlas" folder, a picture from the web, or a picture of the main game's resources.
class MyGLoader : public Loader {
protected:
    void LoadExternal() override;

private:
    void Download(const std::string& url);
};

} // namespace Deepward
