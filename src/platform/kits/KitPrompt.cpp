#include "platform/kits/KitPrompt.h"

#include "platform/base/Strings.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"

void KitPrompt::Ask(const Question& question, const Callback<Answer>& onAnswer) {
    Node& node = *Templates::Instantiate("res/Prefabs/Kits/Prompt");
    node.KeepAcrossScenes();
    node.Get<Label>("headingText").SetText(question.heading);
    node.Get<Label>("explanationText").SetText(question.explanation);
    KitPrompt& prompt = *node.GetComponent<KitPrompt>();
    prompt.onAnswer_ = onAnswer;
    prompt.answerInput->SetPrompt(question.prompt);
    prompt.answerInput->SetText(question.suggestion);
    prompt.answerInput->TakeKeyboard();
}

void KitPrompt::Awake() {
    answerInput = Get<TextInput>("answerInput");
    answerInput->onSubmit.Add(this, &KitPrompt::OnConfirm);
    Get("confirmButton").OnClick().Add(this, &KitPrompt::OnConfirm);
    Get("closeBtn").OnClick().Add(this, [this] { Finish(std::nullopt); });
}

void KitPrompt::OnConfirm() {
    const std::string text(Strings::Trim(answerInput->Text()));
    if (text.empty()) {
        Get("emptyText").SetVisible(true);
        answerInput->TakeKeyboard();
    } else {
        Finish(text);
    }
}

void KitPrompt::Finish(const Answer& answer) {
    GetNode().Destroy();
    onAnswer_(answer);
}
