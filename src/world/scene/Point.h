#pragma once

#include "world/scene/Entity.h"

namespace Deepward {

/// The marker of a point of the current map: its picture, which follows its status, and its name.
class Point : public Entity {
public:
    Point(Cell cell, int pointId);

    void Show() override;
    /// Also redraws its picture.
    void SetConfigId(int pointId);
    /// A name is wider than its cell, so it waits until the fog over that cell has cleared.
    void RefreshName();
    /// The party has arrived on it.
    void OnTrigger();

private:
    void SetSprite();
    void AddName();

    Handle<Image> name_;
};

} // namespace Deepward
