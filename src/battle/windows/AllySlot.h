#pragma once

#include "platform/base/Handle.h"

class Button;
class Node;

namespace Deepward {

class Character;

/// A hero's card in the battle window. It shows the hero's cooldown, and takes a tap from the
/// moment that the hero is ready until it has acted.
class AllySlot : public Object {
public:
    /// Without a fighter the card is blank.
    AllySlot(Button& button, Handle<Character> fighter);

    /// Holds the effects that lie on this hero alone.
    Node& BuffCom() const;
    void SetTouchable(bool touchable) const;

private:
    void ShowHero() const;
    void UpdateAllyCooldown(int seq);
    void OnAllyTakeAction(int seq, int damage);
    void OnAllyBtnClick();

    Handle<Button> button_;
    Handle<Node> card_;
    Handle<Character> fighter_;
};

} // namespace Deepward
