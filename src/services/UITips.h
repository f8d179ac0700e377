#pragma once

#include "platform/engine/Component.h"

class Label;
class Tween;

/// A line of text that floats up, fades and destroys itself.
class UITips : public Component {
public:
    void Show(const std::string& content, float timeout, bool important);
    /// Glides to a place in the stack of tips; 1 is the lowest.
    void Move(int targetPos);

protected:
    void Awake() override;

private:
    Handle<Node> background;
    Handle<Label> tipsText;
    /// The seconds that each move takes.
    float speed = 1;
    Handle<Tween> move_;
};
