/*
 * Show sets the text and starts the fade that ends in the tip's destruction, while Move slides it
 * to its place in the stack; the two animations run independently.
 */
#include "services/UITips.h"

#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"

namespace {

constexpr int ROW_HEIGHT = 120;
constexpr int BASE_HEIGHT = 30;
constexpr float IMPORTANT_FONT_SIZE = 54;
constexpr float MAX_TEXT_WIDTH = 1100;

} // namespace

void UITips::Awake() {
    background = Get("background");
    tipsText = Get<Label>("tipsText");
}

void UITips::Show(const std::string& content, float timeout, bool important) {
    tipsText->SetText(content);
    if (important) {
        tipsText->SetColor(Color::Parse("red").value());
        tipsText->SetFontSize(IMPORTANT_FONT_SIZE);
    }
    // Short texts keep their natural width: 800 stays, 1400 is cut to 1100.
    if (tipsText->Size().x > MAX_TEXT_WIDTH) {
        tipsText->SetWidth(MAX_TEXT_WIDTH);
    }
    const Action vanish{this, [this] { GetNode().Destroy(); }};
    Tween::Fade(*background, 0, timeout).SetEase(Ease::InFlash).OnComplete(vanish);
}

void UITips::Move(int targetPos) {
    // An unfinished move is stopped first, or two would pull at the same node.
    if (move_) {
        move_->Kill();
    }
    // Place 1 lies 150 up, place 2 lies 270.
    const auto height = static_cast<float>(targetPos * ROW_HEIGHT + BASE_HEIGHT);
    move_ = Tween::Shift(*background, {0, -height}, speed);
}
