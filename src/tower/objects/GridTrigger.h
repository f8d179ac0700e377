#pragma once

#include "platform/engine/Element.h"
#include "tower/objects/NPC.h"

/// An unseen barrier that stops the hero and runs the block that has its name. Without a collider
/// he walks over it.
class GridTrigger : public NPC {
public:
    void Configure(const Element& element) override { collider_ = element.Bool("collider"); }
    bool HasCollider() const { return collider_; }

private:
    bool collider_ = false;
};
