#pragma once

#include "platform/story/StoryValue.h"

#include <map>

/// A story's flags, counters and texts. Each keeps the type it was declared with; using one that
/// was not declared, or as another type, throws.
class StoryVariables {
public:
    struct Variable {
        StoryValue value;
        /// Public variables are saved with the game.
        bool isPublic = false;
    };

    void Declare(const std::string& key, const StoryValue& initial, bool isPublic);
    const std::map<std::string, Variable>& AllVariables() const { return variables_; }

    const StoryValue& GetVariable(const std::string& key) const;
    void SetVariable(const std::string& key, const StoryValue& value);

    bool GetBooleanVariable(const std::string& key) const;
    int GetIntegerVariable(const std::string& key) const;
    const std::string& GetStringVariable(const std::string& key) const;
    void SetBooleanVariable(const std::string& key, bool value) { SetVariable(key, value); }
    void SetIntegerVariable(const std::string& key, int value) { SetVariable(key, value); }
    void SetStringVariable(const std::string& key, const std::string& value) {
        SetVariable(key, value);
    }

private:
    std::map<std::string, Variable> variables_;
};
