/*
 * Reads the Lua files of a story folder line by line and reports, as separate test failures, the
 * capitalised calls whose names the command table lacks.
 */
#include "support/game/StoryCheck.h"

#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/story/StoryCommands.h"

#include <gtest/gtest.h>
#include <regex>

void ExpectKnownCommands(const std::string& storyFolder, const StoryCommands& commands) {
    const std::regex textOrComment(R"("[^"]*"|--.*)");
    // By custom only commands start with a capital.
    const std::regex call(R"((?:^|[^\w.])([A-Z]\w*)\()");
    int calls = 0;
    for (const std::string& name : Files::List(storyFolder)) {
        const std::string path = storyFolder + "/" + name;
        int lineNumber = 0;
        for (const std::string& line :
             Strings::Split(name.ends_with(".lua") ? Files::Read(path) : "", '\n')) {
            ++lineNumber;
            // Quoted text and comments go first, since both may hold words that look like calls:
            // Say("Go(1)") -- Wait(2) becomes Say() and counts once.
            const std::string code = std::regex_replace(line, textOrComment, "");
            // A name after a dot is not matched, so a method such as math.Max( is no command.
            for (std::sregex_iterator found(code.begin(), code.end(), call), end; found != end;
                 ++found) {
                ++calls;
                EXPECT_TRUE(commands.Has(found->str(1)))
                    << path << ":" << lineNumber << ": no command " << found->str(1);
            }
        }
    }
    // Without this a wrong or empty folder would pass, as nothing in it could fail.
    EXPECT_GT(calls, 0) << "no story in " << storyFolder;
}
