// Shows the input in a label: parses its markup, breaks it into lines and draws it.

#include "driver/Driver.h"
#include "fuzz/FuzzTarget.h"
#include "platform/base/Error.h"
#include "platform/engine/Stage.h"
#include "platform/host/Runtime.h"
#include "platform/ui/Label.h"
#include "support/TempDir.h"

namespace {

/// Drawing is slow beside parsing, so only some inputs are drawn.
constexpr std::size_t INPUTS_PER_PICTURE = 32;

struct Screen {
    TempDir dataDir;
    Driver driver;
    Runtime runtime{dataDir.Path()};
    Handle<Label> label = Stage::Ui().Add<Label>("Fuzzed");
};

} // namespace

static void Fuzz(std::string_view input) {
    static Screen& screen = *new Screen;
    const std::vector<TextSpan> spans = Markup::Parse(input);
    TextLayout::Make(spans, {}, 300, true).LinkAt({40, 20});
    Markup::Strip(input);
    if (std::hash<std::string_view>()(input) % INPUTS_PER_PICTURE == 0) {
        screen.label->SetText(std::string(input));
        screen.driver.RunFrames(1);
        screen.driver.Host().DrawIfChanged();
    }
    for (const std::string& error : screen.driver.TakeErrors()) {
        Fail("logged: {}", error);
    }
}
