/*
 * Adds names to a string variable that holds a list joined by bars, and checks that a lookup
 * matches whole entries, not substrings.
 */
#include "services/FlowVariables.h"

#include "platform/engine/Stage.h"
#include "platform/story/Flowchart.h"
#include "services/TowerHooks.h"
#include "support/stage/StageTest.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

using FlowVariablesTest = StageTest;

TEST_F(FlowVariablesTest, StoryListsHoldWholeNames) {
    // Only its variables are needed, so it stays asleep.
    Node& node = Stage::World().Add("Story");
    node.SetActive(false);
    Flowchart& story = node.AddComponent<Flowchart>();
    story.Declare("Gifts", std::string(), true);
    TowerHooks::Instance().tower24.flowChat = story;
    // The third pair asks for a unique entry that is already there and adds nothing; the fourth
    // does not, so "a" is appended again.
    for (const auto& [name, unique] :
         {std::pair{"a", true}, {"b", true}, {"a", true}, {"a", false}}) {
        Utils::FlowStringsAdd(nullptr, "Gifts", name, unique);
    }
    EXPECT_EQ(story.GetStringVariable("Gifts"), "a|b|a");
    EXPECT_FALSE(Utils::FlowStringsContains(story, "Gifts", "a|b"));
}

} // namespace
