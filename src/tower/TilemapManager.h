#pragma once

#include "tower/board/BoardGrid.h"

/// The grid of one floor of the 24-floor tower, and its music.
class TilemapManager : public BoardGrid {
public:
    std::string BGM;

    TilemapManager();
    void Configure(const Element& element) override;

    /// Brings the floor to life; a preview never is.
    void Init();
};
