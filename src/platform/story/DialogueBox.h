#pragma once

#include "platform/engine/Component.h"
#include "platform/story/StoryStage.h"

#include <deque>

class Button;

/// Shows a story's lines one at a time, with the speaker's portrait and any choices. A click
/// anywhere, Space or Return moves on. Its template is "theme/DialogueBox".
class DialogueBox : public Component, public StoryStage {
public:
    void Say(const StoryLine& line, const Action& onRead) override;
    void Choose(const StoryLine& line, const std::vector<std::string>& choices,
                const Callback<int>& onChosen) override;
    void Dismiss() override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Request {
        StoryLine line;
        std::vector<std::string> choices;
        Callback<int> answer;
    };

    Button& Choice(int index) const;
    void Answer(int choice);
    void ShowFirstRequest();
    void ShowChoices(const std::vector<std::string>& choices);

    std::deque<Request> requests_;
    /// The buttons that answer the request on show.
    std::vector<Handle<Button>> answers_;
};
