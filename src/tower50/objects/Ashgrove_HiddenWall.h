#pragma once

#include "tower/board/MapObject.h"

/// A wall that cannot be seen until the hero walks into it. Seen or not, it never lets him by.
class Ashgrove_HiddenWall : public MapObject {
public:
    void Configure(const Element& element) override;
    /// Lets it rise, for the rest of the game.
    void Trigger();

protected:
    void Awake() override;
    void OnCollided() override;
    void OnCollidedEnter() override {}

private:
    void ShowAsWall();

    /// The story's counter that goes up when it is found, if any.
    std::string countTo;
    std::string collidedSprite;
};
