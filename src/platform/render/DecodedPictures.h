#pragma once

#include "platform/render/Sprite.h"
#include "platform/render/Surface.h"

#include <list>
#include <unordered_map>

/// Pictures decoded at their own size, the longest unused going first once they take more than a
/// budget. A picture drawn at a new size, or again after its texture was dropped, is then only
/// resized, which costs a fraction of decoding it.
class DecodedPictures {
public:
    explicit DecodedPictures(std::size_t budgetBytes) : budgetBytes_(budgetBytes) {}

    /// A copy of the sprite's pixels, decoded now unless they are kept. Throws as Surface::Decode.
    Surface Get(const Sprite& sprite);
    bool Holds(const Sprite& sprite) const { return kept_.contains(sprite.Id()); }
    std::size_t Bytes() const { return bytes_; }
    void Clear();

private:
    struct Kept {
        Surface surface;
        std::list<std::size_t>::iterator use;
    };

    void MakeRoom(std::size_t bytes);

    std::size_t budgetBytes_;
    std::size_t bytes_ = 0;
    std::unordered_map<std::size_t, Kept> kept_;
    /// Sprite ids, the most recently used first.
    std::list<std::size_t> uses_;
};
