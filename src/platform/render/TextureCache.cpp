/*
 * Keeps drawn pictures in memory by key and evicts them once they outgrow their budgets. Upload
 * stores pixels or a texture and counts the bytes, and TextureOf may add a texture to the pixels
 * later. EndPicture belongs after the drawing of a picture: it evicts from the ordinary entries,
 * then from those kept aside, and starts the next picture's number. The two byte sums have to
 * match what BytesOf gives for the stored entries, because eviction subtracts exactly that.
 */
#include "platform/render/TextureCache.h"

#include "platform/base/Disposal.h"
#include "platform/base/Error.h"

#include <algorithm>
#include <chrono>
#include <tuple>
#include <type_traits>
#include <vector>

namespace {

// The std::size_t factor comes first so that the whole product is computed in that type, not in
// int.
std::size_t CopyBytesOf(const TextureCache::Entry& entry) {
    return std::size_t{4} * entry.width * entry.height;
}

// For 100 x 50 pixels, one copy counts 20,600 bytes and two count 40,600. A blank entry counts
// nothing.
std::size_t BytesOf(const TextureCache::Entry& entry) {
    constexpr std::size_t BOOKKEEPING = 600;
    const std::size_t copies = std::size_t{entry.pixels.has_value()} + (entry.texture ? 1 : 0);
    return copies > 0 ? copies * CopyBytesOf(entry) + BOOKKEEPING : 0;
}

} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, Stopwatch stopwatch)
    : renderer_(renderer), stopwatch_(std::move(stopwatch)) {
    // The steady clock does not jump when the system time is set, which would distort the measured
    // cost.
    if (!stopwatch_) {
        stopwatch_ = [] {
            return std::chrono::duration<double, std::milli>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
    }
}

std::size_t TextureCache::Hash::operator()(const Key& key) const {
    // Hashing the raw bytes works because the key is an array of plain integers without padding,
    // so equal keys have equal bytes.
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(key.data()), sizeof(key)});
}

// Expects a blank entry, or its bytes would be counted twice. The size and opacity are read before
// the surface may be moved away.
void TextureCache::Upload(Entry& entry, Surface surface) {
    entry.width = surface.Width();
    entry.height = surface.Height();
    entry.opaque = surface.IsOpaque();
    if (keepsPixels_) {
        entry.pixels.emplace(std::move(surface));
    } else {
        entry.texture = MakeTexture(surface);
    }
    bytes_ += BytesOf(entry);
    asideBytes_ += entry.aside ? BytesOf(entry) : 0;
}

SDL_Texture* TextureCache::TextureOf(const Entry& entry) {
    if (!entry.texture && entry.pixels) {
        entry.texture = MakeTexture(*entry.pixels);
        // Only the new copy is added, since Upload has already counted the pixels and the
        // bookkeeping.
        bytes_ += CopyBytesOf(entry);
        asideBytes_ += entry.aside ? CopyBytesOf(entry) : 0;
    }
    return entry.texture.get();
}

SdlPointer<SDL_Texture> TextureCache::MakeTexture(const Surface& surface) const {
    // The painter reads a software texture's pixels back for copies of its own, which only a
    // streaming texture allows; in software that costs nothing more.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    const int access = (info.flags & SDL_RENDERER_SOFTWARE) != 0 ? SDL_TEXTUREACCESS_STREAMING
                                                                 : SDL_TEXTUREACCESS_STATIC;
    SdlPointer<SDL_Texture> texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access,
                                                      surface.Width(), surface.Height()));
    if (!texture) {
        Fail("no texture of {} x {}: {}", surface.Width(), surface.Height(), SDL_GetError());
    }
    SDL_UpdateTexture(texture.get(), nullptr, surface.Get()->pixels, surface.Get()->pitch);
    return texture;
}

std::vector<Sprite> TextureCache::EndPicture(std::size_t budgetBytes,
                                             std::size_t asideBudgetBytes) {
    std::vector<Sprite> held;
    // Tuples compare from left to right: pictures no node holds sort first, then lower ranks, then
    // those longer unused.
    const auto dearest = [](const Entry& entry) {
        return std::tuple(entry.picture.IsHeld(), entry.rank, entry.lastUsed);
    };
    const auto longestUnused = [](const Entry& entry) { return entry.lastUsed; };
    Evict(false, budgetBytes, dearest, held);
    Evict(true, asideBudgetBytes, longestUnused, held);
    // Must follow both evictions, which spare the entries whose last use bears the current number.
    ++picture_;
    return held;
}

template <class Order>
void TextureCache::Evict(bool aside, std::size_t budgetBytes, Order order,
                         std::vector<Sprite>& held) {
    const auto counted = [&] { return aside ? asideBytes_ : bytes_ - asideBytes_; };
    // Nothing goes until the budget is exceeded. An ordinary budget of 256 MB is then cut down to
    // 192 MB.
    if (counted() <= budgetBytes) {
        return;
    }
    // Well below the budget, so that this does not happen again in the next picture; the few
    // large textures kept aside go only as far as they must.
    const std::size_t goal = aside ? budgetBytes : budgetBytes / 4 * 3;
    std::vector<std::pair<std::invoke_result_t<Order, const Entry&>, Key>> unused;
    for (const auto& [key, entry] : entries_) {
        // What the current picture used is not a candidate, so the sum may stay above the goal.
        if (entry.aside == aside && entry.lastUsed != picture_) {
            unused.emplace_back(order(entry), key);
        }
    }
    std::ranges::sort(unused);
    std::vector<Surface> freed;
    for (auto cheapest = unused.begin(); cheapest != unused.end() && counted() > goal; ++cheapest) {
        // The node keeps the extracted entry alive until the end of this step, when its texture is
        // destroyed on this thread.
        auto node = entries_.extract(cheapest->second);
        Entry& entry = node.mapped();
        // Raises the floor for later uses: once rank 40 is evicted, an entry of worth 5 used next
        // ranks 45 and outlasts one left at 42. Entries kept aside go by disuse, so they leave the
        // floor alone.
        evicted_ = aside ? evicted_ : std::max(evicted_, entry.rank);
        bytes_ -= BytesOf(entry);
        asideBytes_ -= aside ? BytesOf(entry) : 0;
        if (entry.picture.IsHeld()) {
            held.push_back(entry.picture.Picture());
        }
        // A texture belongs to the renderer's thread; its pixels are only memory.
        if (entry.pixels) {
            freed.push_back(*std::move(entry.pixels));
        }
    }
    if (!freed.empty()) {
        Disposal::Later(std::move(freed));
    }
}

double TextureCache::WorthOf(const Entry& entry, double milliseconds) {
    constexpr double BYTES_PER_MEGABYTE = 1 << 20;
    // A glyph of 20 x 20 pixels counts 2,200 bytes, so 0.1 ms gives it a worth of about 48, while
    // 2 ms for one megabyte gives 2. At least one byte is assumed, as a blank entry would divide
    // by zero.
    const std::size_t bytes = std::max(BytesOf(entry), std::size_t{1});
    return std::max(0.0, milliseconds) * BYTES_PER_MEGABYTE / static_cast<double>(bytes);
}

void TextureCache::Clear() {
    entries_.clear();
    bytes_ = 0;
    asideBytes_ = 0;
    evicted_ = 0;
}
