#pragma once

#include "platform/base/Color.h"

#include <memory>
#include <string>

/// Shows the game to nobody: a design-size picture in memory, drawn by the software renderer.
class OffscreenHost {
public:
    OffscreenHost();
    ~OffscreenHost();

    void Draw();
    /// As a window does; false when nothing had changed.
    bool DrawIfChanged();
    /// Of the last picture drawn.
    Color PixelAt(int x, int y) const;
    void SavePng(const std::string& path) const;

    /// Presses or releases the key with that SDL name; throws on an unknown name.
    static void PostKey(const std::string& name, bool down);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
