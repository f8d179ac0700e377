#pragma once

#include "platform/engine/Component.h"

namespace Deepward {

/// The party's token, which walks up the map from room to room.
class RoguePlayer : public Component {
public:
    void Configure(const Element& element) override;

    /// The target must lie higher than the token.
    void GoForward(Node& target, const Action& onArrival);

protected:
    void Update() override;

private:
    /// The share of the remaining way that it covers in a second.
    float speed = 0;
    /// None while it stands.
    Handle<Node> targetpos;
    Action callBack;
};

} // namespace Deepward
