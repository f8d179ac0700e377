#pragma once

#include "driver/Driver.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

/// A test that plays through the driver. Any error logged and not taken fails it.
class DrivenTest : public testing::Test {
protected:
    void TearDown() override;

    /// Runs driver commands, one a line. A failed command ends the test, telling what was on the
    /// screen; a logged error fails it.
    void Play(std::string_view script);
    /// Plays commands that are meant to log errors, and gives those.
    std::vector<std::string> ErrorsOf(std::string_view script);
    /// Whether a visible text contains this one.
    bool Sees(std::string_view text) const;
    /// How many visible texts are this one.
    int CountOf(std::string_view text) const;
    /// Whether a visible node has that name, path ending or exact text.
    static bool Shows(std::string_view what);
    /// The text of the topmost visible node with that name or path ending.
    std::string TextOf(std::string_view what) const;
    /// Every visible text, one a line.
    std::string ScreenText() const;
    /// The texts of the floating tips in the order in which they come out, until none is left.
    std::vector<std::string> TipsInOrder();
    void ExpectNoErrors();

    TempDir dataDir;
    Driver driver;
};
