/*
 * Queues lines and choices and shows the front request until a button answers it. Saying a line is
 * a choice without options, answered by the Next button. The box is active only while requests
 * wait, and the buttons that may answer are kept so that the focus can be held on them.
 */
#include "platform/story/DialogueBox.h"

#include "platform/engine/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Label.h"

#include <algorithm>

void DialogueBox::Awake() {
    Get<Button>("Next").OnClick().Add(this, [this] { Answer(0); });
    for (int i = 0; i < MAX_CHOICES; ++i) {
        Choice(i).OnClick().Add(this, [this, i] { Answer(i); });
    }
}

void DialogueBox::LateUpdate() {
    // Brings a strayed focus back to the first answer. With no request on show there are no
    // answers, and the focus is left alone.
    if (!answers_.empty() && std::ranges::find(answers_, Focus::Selected()) == answers_.end()) {
        Focus::Select(answers_.front());
    }
}

void DialogueBox::Say(const StoryLine& line, const Action& onRead) {
    Choose(line, {}, {this, [onRead](int /*choice*/) { onRead(); }});
}

void DialogueBox::Choose(const StoryLine& line, const std::vector<std::string>& choices,
                         const Callback<int>& onChosen) {
    requests_.push_back({line, choices, onChosen});
    // A longer queue means that an earlier request is still on show; this one waits its turn.
    if (requests_.size() == 1) {
        ShowFirstRequest();
    }
}

void DialogueBox::Dismiss() {
    // The dropped requests are never answered.
    requests_.clear();
    ShowFirstRequest();
}

Button& DialogueBox::Choice(int index) const {
    return Get<Button>("Choice" + std::to_string(index + 1));
}

void DialogueBox::Answer(int choice) {
    if (requests_.empty()) {
        return;
    }
    // Copied because the pop destroys the request. The pop precedes the call because the answer
    // may queue the next line, which Choose shows at once only if the queue was empty.
    const Callback<int> answer = requests_.front().answer;
    requests_.pop_front();
    ShowFirstRequest();
    answer(choice);
}

void DialogueBox::ShowFirstRequest() {
    answers_.clear();
    GetNode().SetActive(!requests_.empty());
    if (requests_.empty()) {
        return;
    }
    const StoryLine& line = requests_.front().line;
    Get<Label>("Speaker").SetText(line.speaker);
    Get("Speaker").SetVisible(!line.speaker.empty());
    Get<Image>("Portrait").SetPicture(line.portrait);
    Get("PortraitFrame").SetVisible(!line.portrait.empty());
    Get<Label>("Line").SetText(line.text);
    ShowChoices(requests_.front().choices);
}

void DialogueBox::ShowChoices(const std::vector<std::string>& choices) {
    Get("Next").SetActive(choices.empty());
    for (int i = 0; i < MAX_CHOICES; ++i) {
        Choice(i).SetActive(i < std::ssize(choices));
        if (Choice(i).IsActive()) {
            Choice(i).SetTitle(choices[i]);
            // With two choices, Choice1 leads down to Choice2 and Choice2 up to Choice1; the outer
            // ends lead nowhere.
            Choice(i).neighbours = {.up = i > 0 ? &Choice(i - 1) : nullptr,
                                    .down = i + 1 < std::ssize(choices) ? &Choice(i + 1) : nullptr,
                                    .left = nullptr,
                                    .right = nullptr};
            answers_.emplace_back(Choice(i));
        }
    }
    if (choices.empty()) {
        answers_.emplace_back(Get<Button>("Next"));
    }
    Focus::Select(answers_.front());
}
