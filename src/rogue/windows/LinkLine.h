#pragma once

#include "platform/engine/Node.h"

namespace Deepward {

/// The dotted trail from one room to the next, black until the party has taken it.
class LinkLine : public Node {
public:
    void Join(const Node& from, const Node& to);
    void ShowTaken();
    bool IsTaken() const { return taken_; }

    void Draw(Painter& painter) const override;

private:
    /// In this node's space.
    Vec2 start_;
    Vec2 end_;
    bool taken_ = false;
};

} // namespace Deepward
