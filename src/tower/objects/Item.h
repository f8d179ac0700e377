#pragma once

#include "tower/board/Pickup.h"

/// An item of the 24-floor tower. Those with a negative id act at once or move the story on.
class Item : public Pickup {
protected:
    void ApplyEffect() override;
};
