/*
 * Checks a story's call against the signature stored with the command, then runs the bound method
 * on the converted arguments.
 */
#include "platform/story/StoryCommands.h"

#include "platform/base/Error.h"

StoryValue StoryCommands::Call(const std::string& name, const Arguments& arguments) const {
    // An unknown name makes at throw std::out_of_range; Has tells beforehand.
    const Command& command = commands_.at(name);
    if (arguments.size() != command.signature.size()) {
        Fail("{} takes {} arguments, not {}", name, command.signature.size(), arguments.size());
    }
    Arguments converted = arguments;
    for (std::size_t i = 0; i < converted.size(); ++i) {
        const StoryValue& wanted = command.signature[i];
        // Only int widens to float, so 2 may stand for 2.0. A float given for an int fails below,
        // because the bound call reads the exact kind with std::get.
        if (std::holds_alternative<float>(wanted) && std::holds_alternative<int>(converted[i])) {
            converted[i] = static_cast<float>(std::get<int>(converted[i]));
        }
        if (converted[i].index() != wanted.index()) {
            Fail("argument {} of {} is of the wrong type", i + 1, name);
        }
    }
    return command.run(converted);
}
