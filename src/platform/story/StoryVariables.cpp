/*
 * Keeps a story's variables in one map, where a key enters through Declare and its type stays
 * fixed from then on. Reads and writes both pass through GetVariable, so an undeclared key fails
 * there. The typed getters add a check of the kind that is held.
 */
#include "platform/story/StoryVariables.h"

#include "platform/base/Error.h"

namespace {

template <class T>
const T& As(const StoryValue& value, const std::string& key) {
    if (!std::holds_alternative<T>(value)) {
        Fail("the story variable '{}' is of another type", key);
    }
    return std::get<T>(value);
}

} // namespace

void StoryVariables::Declare(const std::string& key, const StoryValue& initial, bool isPublic) {
    // A float or an empty value is refused here, and SetVariable keeps the declared type, so
    // neither can get in later.
    if (std::holds_alternative<float>(initial) || std::holds_alternative<std::monostate>(initial)) {
        Fail("the story variable '{}' must be a boolean, an integer or a string", key);
    }
    // emplace leaves an existing entry untouched, so a second declaration throws without resetting
    // the value.
    if (!variables_.emplace(key, Variable{initial, isPublic}).second) {
        Fail("the story variable '{}' is declared twice", key);
    }
}

const StoryValue& StoryVariables::GetVariable(const std::string& key) const {
    const auto found = variables_.find(key);
    if (found == variables_.end()) {
        Fail("the story has no variable '{}'", key);
    }
    return found->second.value;
}

void StoryVariables::SetVariable(const std::string& key, const StoryValue& value) {
    // GetVariable throws for an undeclared key, so the at below finds its entry.
    if (GetVariable(key).index() != value.index()) {
        Fail("the story variable '{}' cannot change its type", key);
    }
    variables_.at(key).value = value;
}

bool StoryVariables::GetBooleanVariable(const std::string& key) const {
    return As<bool>(GetVariable(key), key);
}

int StoryVariables::GetIntegerVariable(const std::string& key) const {
    return As<int>(GetVariable(key), key);
}

const std::string& StoryVariables::GetStringVariable(const std::string& key) const {
    return As<std::string>(GetVariable(key), key);
}
