/*
 * Brings the engine's services up in its constructor and takes them down in its destructor, the
 * frame loop first, while Http and Audio are still there for whatever its shutdown runs.
 */
#include "platform/host/Runtime.h"

#include "platform/audio/Audio.h"
#include "platform/base/Device.h"
#include "platform/engine/FrameLoop.h"
#include "platform/net/Http.h"
#include "platform/package/Assets.h"
#include "platform/render/Font.h"
#include "platform/ui/Widgets.h"

Runtime::Runtime(const std::string& dataDir) {
    Device::SetDataDir(dataDir);
    Assets::UseBuiltIn(Device::ProgramDir() + "/package");
    Font::Use("res/Fonts/FZZZHJT.TTF");
    InstallWidgets();
}

Runtime::~Runtime() {
    FrameLoop::Shutdown();
    Http::CancelAll();
    Audio::Close();
}
