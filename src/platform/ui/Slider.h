#pragma once

#include "platform/ui/ProgressBar.h"

/// A bar whose value the player drags. Its child "grip" rides on the end of "bar".
class Slider : public ProgressBar {
public:
    Slider();

    /// Only for changes that the player makes.
    Event<> onChanged;

    void SetAttribute(const Attribute& attribute) override;
    bool IsPressable() const override { return true; }

protected:
    void Refresh() override;

private:
    void FollowPointer();

    bool wholeNumbers_ = false;
};
