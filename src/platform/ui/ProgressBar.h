#pragma once

#include "platform/engine/Node.h"

/// Shows value / max by how much of its child "bar" is there. An image is cropped; any other
/// node is resized within its parent.
class ProgressBar : public Node {
public:
    float Value() const { return value_; }
    void SetValue(float value);
    float Min() const { return min_; }
    float Max() const { return max_; }
    void SetMax(float max);
    /// Between 0 and 1; 0 when the range is empty.
    float Fraction() const;

    void SetAttribute(const Attribute& attribute) override;
    void OnBuilt() override;

protected:
    virtual void Refresh();

private:
    enum class Direction { Right, Left, Up, Down };

    float value_ = 0;
    float min_ = 0;
    float max_ = 100;
    Direction direction_ = Direction::Right;
    std::optional<float> shown_;
};
