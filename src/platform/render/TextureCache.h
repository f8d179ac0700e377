#pragma once

#include "platform/render/Surface.h"

#include <array>
#include <unordered_map>

/// Textures by what they show. The longest unused go once they take too much memory.
class TextureCache {
public:
    using Key = std::array<std::uint32_t, 9>;

    struct Entry {
        /// Null where there is nothing to draw.
        SdlPointer<SDL_Texture> texture;
        int width = 0;
        int height = 0;
        /// Of a glyph, from the start of its baseline.
        int left = 0;
        int top = 0;
        bool opaque = false;
        std::uint64_t lastUsed = 0;
    };

    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// The entry for a key; `make(entry)` fills a new one by calling Upload. When it throws, the
    /// entry stays blank, so a damaged picture is reported once.
    template <class Make>
    const Entry& Get(const Key& key, Make make) {
        const auto [slot, isNew] = entries_.try_emplace(key);
        slot->second.lastUsed = picture_;
        if (isNew) {
            make(slot->second);
        }
        return slot->second;
    }
    void Upload(Entry& entry, const Surface& surface);

    /// Keeps at least what the picture just drawn has used.
    void EndPicture(std::size_t budgetBytes);
    void Clear();

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    SDL_Renderer* renderer_;
    std::unordered_map<Key, Entry, Hash> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t picture_ = 1;
};
