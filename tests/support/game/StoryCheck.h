#pragma once

#include <string>

class StoryCommands;

/// Fails the test, naming file and line, for each command that a story calls and the game lacks.
void ExpectKnownCommands(const std::string& storyFolder, const StoryCommands& commands);
