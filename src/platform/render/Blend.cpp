#include "platform/render/Blend.h"

#include <algorithm>

namespace Blend {
namespace {

constexpr std::uint32_t FULL = 255;
/// Two channels of a pixel, each with room for its product with another channel.
constexpr std::uint32_t PAIR = 0x00FF00FF;
constexpr std::uint32_t OPAQUE_PAIR_HIGH = 0x00FF0000;

[[gnu::always_inline]] inline std::uint32_t Channel(std::uint32_t pixel, int shift) {
    return pixel >> shift & FULL;
}

/// x / 255, exactly, for any x up to 255 * 255.
[[gnu::always_inline]] inline std::uint32_t Over255(std::uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

/// A pixel of its own alpha over another. Each share is rounded down on its own, as the
/// renderer does, which lets two channels share one product.
[[gnu::always_inline]] inline std::uint32_t Over(std::uint32_t source, std::uint32_t target) {
    const std::uint32_t alpha = source >> 24;
    const std::uint32_t left = FULL - alpha;
    const auto mixed = [&](std::uint32_t from, std::uint32_t to) {
        return ((from * alpha >> 8) & PAIR) + ((to * left >> 8) & PAIR);
    };
    const std::uint32_t redBlue = mixed(source & PAIR, target & PAIR);
    // The source's own alpha counts as full here.
    const std::uint32_t alphaGreen =
        mixed((source >> 8 & FULL) | OPAQUE_PAIR_HIGH, target >> 8 & PAIR);
    const std::uint32_t blended = alphaGreen << 8 | redBlue;
    return alpha == 0 ? target : alpha == FULL ? source : blended;
}

/// The tint as four factors, so that a copy's loop reads no bytes of it.
struct Factors {
    std::uint32_t red, green, blue, alpha;
};

/// A pixel multiplied by a tint; every product is taken in whole steps of 1/255, rounded down.
[[gnu::always_inline]] inline std::uint32_t Tinted(std::uint32_t source, const Factors& tint) {
    return Over255(Channel(source, 24) * tint.alpha) << 24 |
           Over255(Channel(source, 16) * tint.red) << 16 |
           Over255(Channel(source, 8) * tint.green) << 8 | Over255(Channel(source, 0) * tint.blue);
}

/// A tinted pixel over another, in the renderer's steps of 1/255.
[[gnu::always_inline]] inline std::uint32_t TintedOver(std::uint32_t source, std::uint32_t target,
                                                       const Factors& tint) {
    const std::uint32_t tinted = Tinted(source, tint);
    const std::uint32_t alpha = tinted >> 24;
    const std::uint32_t left = FULL - alpha;
    const auto mixed = [&](int shift) {
        return Over255(Channel(tinted, shift) * alpha) + Over255(Channel(target, shift) * left);
    };
    return (alpha + Over255(Channel(target, 24) * left)) << 24 | mixed(16) << 16 | mixed(8) << 8 |
           mixed(0);
}

} // namespace

// Eight pixels at a time where the processor can, four elsewhere.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void Copy(const Pixels& from, const Pixels& to, int width, int height, Color tint, bool blend) {
    const bool tinted = tint.Packed() != Color::WHITE.Packed();
    const Factors factors{tint.r, tint.g, tint.b, tint.a};
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* source = from.Row(y);
        std::uint32_t* target = to.Row(y);
        if (tinted && blend) {
            for (int x = 0; x < width; ++x) {
                target[x] = TintedOver(source[x], target[x], factors);
            }
        } else if (tinted) {
            for (int x = 0; x < width; ++x) {
                target[x] = Tinted(source[x], factors);
            }
        } else if (blend) {
            for (int x = 0; x < width; ++x) {
                target[x] = Over(source[x], target[x]);
            }
        } else {
            std::copy_n(source, width, target);
        }
    }
}

} // namespace Blend
