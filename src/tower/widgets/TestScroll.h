#pragma once

#include "platform/engine/Component.h"

/// Rolls the opening text of its scroll view past, then shows the new-game selector.
class TestScroll : public Component {
public:
    void Configure(const Element& element) override;

protected:
    void OnEnable() override { progress_ = 0; }
    void FixedUpdate() override;

private:
    void OnReachedEnd() const;

    /// Whole lengths of the text a second.
    float speed = 1;
    /// From 0 at the top to 1 at the bottom.
    float progress_ = 0;
};
