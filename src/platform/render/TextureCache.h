#pragma once

#include "platform/render/Sprite.h"
#include "platform/render/Surface.h"

#include <array>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

/// Textures by what they show. Where the painter copies pixels itself, an entry holds only its
/// pixels, and gets a texture of them only if a copy must go through the renderer after all:
/// there a texture would be a second copy, whose making costs more than the pixels' own. Once they
/// take too much memory, what is cheapest to make again for the memory it frees goes first, as
/// measured when it was made: a tall panel's box goes well before the ground of a screen, and that
/// before a glyph. Each use lifts an entry above everything evicted so far, so what has not been
/// used for long goes in the end however dear. Textures of a picture that a node still holds,
/// though maybe hidden, go only after all others. Those kept aside, of a ground the player keeps
/// coming back to, count against a budget of their own, in which the longest unused goes first.
class TextureCache {
public:
    using Key = std::array<std::uint32_t, 9>;
    /// Milliseconds from any start.
    using Stopwatch = std::function<double()>;

    struct Entry {
        /// Neither where there is nothing to draw. The texture is made from the pixels when the
        /// renderer first needs it, while the entry is in use.
        std::optional<Surface> pixels;
        mutable SdlPointer<SDL_Texture> texture;
        int width = 0;
        int height = 0;
        /// Of a glyph, from the start of its baseline.
        int left = 0;
        int top = 0;
        bool opaque = false;
        /// Counted against the budget of those kept aside; set before Upload.
        bool aside = false;
        /// The picture it shows, if any.
        Sprite::Watch picture;
        /// Milliseconds to make it, per megabyte it holds.
        double worth = 0;
        /// Above the worth of everything evicted before its last use by its own worth.
        double rank = 0;
        std::uint64_t lastUsed = 0;

        bool IsBlank() const { return !pixels && !texture; }
    };

    /// Times the making of entries with the stopwatch; by default, the wall clock's.
    explicit TextureCache(SDL_Renderer* renderer, Stopwatch stopwatch = {});

    /// The entry for a key; `make(entry)` fills a new one by calling Upload. When it throws, the
    /// entry stays blank, so a damaged picture is reported once.
    template <class Make>
    const Entry& Get(const Key& key, Make make) {
        const auto [slot, isNew] = entries_.try_emplace(key);
        Entry& entry = slot->second;
        if (isNew) {
            const double start = stopwatch_();
            make(entry);
            entry.worth = WorthOf(entry, stopwatch_() - start);
        }
        entry.lastUsed = picture_;
        entry.rank = evicted_ + entry.worth;
        return entry;
    }
    /// Whether new entries keep their pixels rather than a texture of them.
    void KeepPixels(bool keeps) { keepsPixels_ = keeps; }
    void Upload(Entry& entry, Surface surface);
    /// The entry's texture, made now from its pixels if it has none yet; null for a blank entry.
    SDL_Texture* TextureOf(const Entry& entry);
    bool Holds(const Key& key) const { return entries_.contains(key); }

    /// Keeps at least what the picture just drawn has used, and of the rest no more than each
    /// budget. Gives the pictures that nodes still hold whose textures went, to be prepared again.
    std::vector<Sprite> EndPicture(std::size_t budgetBytes, std::size_t asideBudgetBytes = 0);
    void Clear();
    std::size_t Bytes() const { return bytes_; }

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    SdlPointer<SDL_Texture> MakeTexture(const Surface& surface) const;
    static double WorthOf(const Entry& entry, double milliseconds);
    /// Evicts the unused entries, kept aside or not, in that order until within the budget.
    template <class Order>
    void Evict(bool aside, std::size_t budgetBytes, Order order, std::vector<Sprite>& held);

    SDL_Renderer* renderer_;
    Stopwatch stopwatch_;
    bool keepsPixels_ = false;
    std::unordered_map<Key, Entry, Hash> entries_;
    std::size_t bytes_ = 0;
    /// Of the entries kept aside.
    std::size_t asideBytes_ = 0;
    std::uint64_t picture_ = 1;
    /// The highest rank evicted so far.
    double evicted_ = 0;
};
