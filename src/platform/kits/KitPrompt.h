#pragma once

#include "platform/engine/Component.h"

#include <optional>

class TextInput;

/// A kit's own dialog, over everything else: one question, answered with one line of text.
class KitPrompt : public Component {
public:
    /// None when the player cancels; never a blank text.
    using Answer = std::optional<std::string>;

    struct Question {
        std::string heading;
        std::string explanation;
        /// Shown in the empty field.
        std::string prompt;
        std::string suggestion;
    };

    static void Ask(const Question& question, const Callback<Answer>& onAnswer);

protected:
    void Awake() override;

private:
    void OnConfirm();
    void Finish(const Answer& answer);

    Handle<TextInput> answerInput;
    Callback<Answer> onAnswer_;
};
