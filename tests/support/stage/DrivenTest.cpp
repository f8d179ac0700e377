/*
 * Runs driver scripts for a test and reads back what the screen shows. Commands go to the driver
 * line by line, and logged errors are taken from it after a line and once more at the end of the
 * test. The questions about the screen make a new ScreenReader when asked, so they tell its state
 * at that moment.
 */
#include "support/stage/DrivenTest.h"

#include "platform/base/Error.h"
#include "platform/base/Strings.h"

#include <algorithm>

void DrivenTest::TearDown() {
    ExpectNoErrors();
}

void DrivenTest::ExpectNoErrors() {
    for (const std::string& error : driver.TakeErrors()) {
        ADD_FAILURE() << "logged: " << error;
    }
}

void DrivenTest::Play(std::string_view script) {
    for (const std::string& line : Strings::Split(script, '\n')) {
        try {
            driver.Execute(line);
        } catch (const std::exception& error) {
            // The failure is thrown on with the command and the visible texts, as the bare error
            // would not tell where the script stood.
            Fail("{}: {}\nOn the screen:\n{}", Strings::Trim(line), error.what(), ScreenText());
        }
        // Names the command in the failures that ExpectNoErrors adds for it.
        SCOPED_TRACE(line);
        ExpectNoErrors();
    }
}

// Errors are gathered over the whole script and not checked between lines. Taking them also keeps
// TearDown from failing the test for them.
std::vector<std::string> DrivenTest::ErrorsOf(std::string_view script) {
    for (const std::string& line : Strings::Split(script, '\n')) {
        driver.Execute(line);
    }
    return driver.TakeErrors();
}

bool DrivenTest::Sees(std::string_view text) const {
    return ScreenReader().Shows(text);
}

int DrivenTest::CountOf(std::string_view text) const {
    return static_cast<int>(std::ranges::count(ScreenReader().Nodes(), text, &SeenNode::text));
}

bool DrivenTest::Shows(std::string_view what) {
    return ScreenReader().Find(what).has_value();
}

std::string DrivenTest::TextOf(std::string_view what) const {
    const std::vector<SeenNode> nodes = ScreenReader().Nodes();
    for (auto seen = nodes.rbegin(); seen != nodes.rend(); ++seen) {
        // The slash before both sides makes whole names match: "okBtn" finds "UIRoot/Tip/okBtn"
        // but not "UIRoot/Tip/bookBtn".
        if (("/" + seen->path).ends_with("/" + std::string(what))) {
            return seen->text;
        }
    }
    Fail("there is no \"{}\" on the screen:\n{}", what, ScreenText());
}

std::string DrivenTest::ScreenText() const {
    std::string text;
    for (const SeenNode& seen : ScreenReader().Nodes()) {
        text += fmt::format("  {}: {}\n", seen.path, seen.text);
    }
    return text;
}

// Looks at the tips again and again while the driver waits, since they come and go. A text shown
// twice is listed once.
std::vector<std::string> DrivenTest::TipsInOrder() {
    const auto isTip = [](const SeenNode& seen) { return seen.path.starts_with("UIRoot/Tips/"); };
    std::vector<std::string> shown;
    driver.WaitFor(
        [&] {
            bool live = false;
            for (const SeenNode& tip : ScreenReader().Nodes()) {
                if (!isTip(tip)) {
                    continue;
                }
                live = true;
                if (std::ranges::find(shown, tip.text) == shown.end()) {
                    shown.push_back(tip.text);
                }
            }
            // The second condition keeps the wait from ending before the first tip has come out.
            return !live && !shown.empty();
        },
        10);
    return shown;
}
