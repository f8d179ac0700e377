#include "platform/render/Blend.h"

#include "platform/render/Vectorised.h"

#include <algorithm>
#include <vector>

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

/// A pixel over another, in the renderer's steps of 1/255.
[[gnu::always_inline]] inline std::uint32_t OverInSteps(std::uint32_t tinted,
                                                        std::uint32_t target) {
    const std::uint32_t alpha = tinted >> 24;
    const std::uint32_t left = FULL - alpha;
    const auto mixed = [&](int shift) {
        return Over255(Channel(tinted, shift) * alpha) + Over255(Channel(target, shift) * left);
    };
    return (alpha + Over255(Channel(target, 24) * left)) << 24 | mixed(16) << 16 | mixed(8) << 8 |
           mixed(0);
}

/// A tinted pixel over another, in the renderer's steps of 1/255.
[[gnu::always_inline]] inline std::uint32_t TintedOver(std::uint32_t source, std::uint32_t target,
                                                       const Factors& tint) {
    return OverInSteps(Tinted(source, tint), target);
}

/// One row of a copy.
[[gnu::always_inline]] inline void CopyRow(const std::uint32_t* source, std::uint32_t* target,
                                           int width, const Factors& tint, bool tinted, Mix mix) {
    if (mix != Mix::Put && (tinted || mix == Mix::BlendInSteps)) {
        for (int x = 0; x < width; ++x) {
            target[x] = TintedOver(source[x], target[x], tint);
        }
    } else if (tinted) {
        for (int x = 0; x < width; ++x) {
            target[x] = Tinted(source[x], tint);
        }
    } else if (mix == Mix::Blend) {
        for (int x = 0; x < width; ++x) {
            target[x] = Over(source[x], target[x]);
        }
    } else {
        std::copy_n(source, width, target);
    }
}

/// One row of a copy whose pixels are all `source`: mixed once, then laid across.
[[gnu::always_inline]] inline void SpreadRow(std::uint32_t source, std::uint32_t* target, int width,
                                             const Factors& tint, bool tinted, Mix mix) {
    if (mix != Mix::Put && (tinted || mix == Mix::BlendInSteps)) {
        const std::uint32_t mixed = Tinted(source, tint);
        for (int x = 0; x < width; ++x) {
            target[x] = OverInSteps(mixed, target[x]);
        }
    } else if (mix == Mix::Blend && source >> 24 == 0) {
        return;
    } else if (mix == Mix::Blend && source >> 24 != FULL) {
        for (int x = 0; x < width; ++x) {
            target[x] = Over(source, target[x]);
        }
    } else {
        std::fill_n(target, width, tinted ? Tinted(source, tint) : source);
    }
}

/// Of `length` pixels stretched to `toLength`, the one that pixel `at` of the target shows.
int Nearest(int length, int toLength, int at) {
    const std::int64_t step = (std::int64_t{length} << 16) / toLength;
    return static_cast<int>((step / 2 + at * step) >> 16);
}

} // namespace

VECTORISED void Copy(const Pixels& from, const Pixels& to, int width, int height, Color tint,
                     Mix mix) {
    const bool tinted = tint.Packed() != Color::WHITE.Packed();
    const Factors factors{tint.r, tint.g, tint.b, tint.a};
    for (int y = 0; y < height; ++y) {
        CopyRow(from.Row(y), to.Row(y), width, factors, tinted, mix);
    }
}

VECTORISED void Spread(const Pixels& from, const Pixels& to, int width, int height, Color tint,
                       Mix mix) {
    const bool tinted = tint.Packed() != Color::WHITE.Packed();
    const Factors factors{tint.r, tint.g, tint.b, tint.a};
    for (int y = 0; y < height; ++y) {
        SpreadRow(*from.Row(y), to.Row(y), width, factors, tinted, mix);
    }
}

VECTORISED void SpreadStretched(const Pixels& from, const Pixels& to, const Stretch& stretch,
                                Color tint, Mix mix) {
    const bool tinted = tint.Packed() != Color::WHITE.Packed();
    const Factors factors{tint.r, tint.g, tint.b, tint.a};
    for (int y = 0; y < stretch.height; ++y) {
        const std::uint32_t* source =
            from.Row(Nearest(stretch.fromHeight, stretch.toHeight, stretch.top + y));
        SpreadRow(*source, to.Row(y), stretch.width, factors, tinted, mix);
    }
}

VECTORISED void CopyStretched(const Pixels& from, const Pixels& to, const Stretch& stretch,
                              Color tint, Mix mix) {
    const bool tinted = tint.Packed() != Color::WHITE.Packed();
    const Factors factors{tint.r, tint.g, tint.b, tint.a};
    std::vector<int> columns(static_cast<std::size_t>(stretch.width));
    for (int x = 0; x < stretch.width; ++x) {
        columns[x] = Nearest(stretch.fromWidth, stretch.toWidth, stretch.left + x);
    }
    std::vector<std::uint32_t> row(columns.size());
    for (int y = 0; y < stretch.height; ++y) {
        const std::uint32_t* source =
            from.Row(Nearest(stretch.fromHeight, stretch.toHeight, stretch.top + y));
        for (std::size_t x = 0; x < columns.size(); ++x) {
            row[x] = source[columns[x]];
        }
        CopyRow(row.data(), to.Row(y), stretch.width, factors, tinted, mix);
    }
}

} // namespace Blend
