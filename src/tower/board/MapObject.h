#pragma once

#include "platform/engine/Component.h"

/// Something on the board that the hero can run into. Its node's name is its identity in saves
/// and in the story.
class MapObject : public Component {
public:
    /// Opened or taken, and only waiting to disappear: a save leaves it out.
    bool IsSpent() const { return spent_; }

protected:
    void Awake() override;
    void OnDestroy() override;

    /// The hero's move was aimed at it.
    virtual void OnCollided() = 0;
    /// It stands in the way of a move aimed elsewhere.
    virtual void OnCollidedEnter() { OnCollided(); }

    /// Says why not, then ignores the hero for a moment so that a held pad does not repeat it.
    void Refuse(const std::string& tip);
    void MarkSpent() { spent_ = true; }

    /// A collision is being handled.
    bool collided = false;
    /// It refused a moment ago.
    bool _checked = false;

private:
    void RevertChecked() { _checked = false; }

    bool spent_ = false;
};
