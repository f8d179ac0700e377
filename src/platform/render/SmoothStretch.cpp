#include "platform/render/SmoothStretch.h"

#include "platform/base/Parallel.h"
#include "platform/render/Vectorised.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace SmoothStretch {
namespace {

/// A share of the next pixel is counted in steps of 1/128.
constexpr int SHARE_BITS = 7;
constexpr std::uint32_t WHOLE = 1U << SHARE_BITS;
/// Positions are counted in steps of 1/65536 of a pixel.
constexpr int POSITION_BITS = 16;
constexpr std::int64_t HALF_PIXEL = std::int64_t{1} << (POSITION_BITS - 1);
/// Two channels of a pixel, each with room for its product with a share.
constexpr std::uint32_t PAIR = 0x00FF00FF;
/// Rows of the target that one thread makes at a time.
constexpr int BAND_ROWS = 32;
/// Below this many pixels of the target another thread costs more than it saves.
constexpr int PIXELS_FOR_THREADS = 1 << 17;

/// Where each pixel of a line of the target falls between two of the source: the first of them
/// and the second's share. The second is the pixel after the first, one past the line's end
/// where the share is nothing.
struct Places {
    std::vector<int> first;
    std::vector<std::uint32_t> share;
};

/// Each pixel's centre is placed on the source by a fixed step, the first half a step in; one
/// that falls before the first centre or past the last takes the pixel at that edge alone.
Places Placed(int length, int toLength) {
    const std::int64_t step = (std::int64_t{length} << POSITION_BITS) / toLength;
    std::int64_t at = (step + 1) / 2 - HALF_PIXEL;
    Places places{std::vector<int>(static_cast<std::size_t>(toLength)),
                  std::vector<std::uint32_t>(static_cast<std::size_t>(toLength))};
    for (std::size_t i = 0; i < places.first.size(); ++i, at += step) {
        const auto index = static_cast<int>(at >> POSITION_BITS);
        if (at < 0) {
            places.first[i] = 0;
        } else if (index > length - 2) {
            places.first[i] = length - 1;
        } else {
            places.first[i] = index;
            places.share[i] =
                static_cast<std::uint32_t>(at >> (POSITION_BITS - SHARE_BITS)) & (WHOLE - 1);
        }
    }
    return places;
}

/// Each channel of `first` by the rest of the share and of `second` by the share, unrounded:
/// two channels to a number, each in 16 bits of its own.
[[gnu::always_inline]] inline std::uint32_t MixedPair(std::uint32_t first, std::uint32_t second,
                                                      std::uint32_t share) {
    return (first & PAIR) * (WHOLE - share) + (second & PAIR) * share;
}

/// Of two pairs mixed down, each channel mixed across and only then rounded down, so that a pixel
/// is its four neighbours' weighted sum, rounded once.
[[gnu::always_inline]] inline std::uint32_t MixedAcross(std::uint32_t first, std::uint32_t second,
                                                        std::uint32_t share) {
    constexpr std::uint32_t LOW = 0xFFFF;
    constexpr int BOTH_SHARES = 2 * SHARE_BITS;
    const std::uint32_t rest = WHOLE - share;
    const std::uint32_t low = ((first & LOW) * rest + (second & LOW) * share) >> BOTH_SHARES;
    const std::uint32_t high = ((first >> 16) * rest + (second >> 16) * share) >> BOTH_SHARES;
    return low | high << 16;
}

/// A row of the source mixed down with the next, a pair of its channels in each of two lines.
struct MixedRow {
    std::uint32_t* __restrict outer;
    std::uint32_t* __restrict inner;
};

VECTORISED void MixDown(const std::uint32_t* __restrict first,
                        const std::uint32_t* __restrict second, std::uint32_t share,
                        const MixedRow& to, int width) {
    std::uint32_t* __restrict outer = to.outer;
    std::uint32_t* __restrict inner = to.inner;
    for (int x = 0; x < width; ++x) {
        outer[x] = MixedPair(first[x], second[x], share);
        inner[x] = MixedPair(first[x] >> 8, second[x] >> 8, share);
    }
}

VECTORISED void MixAcross(const MixedRow& from, const int* __restrict first,
                          const std::uint32_t* __restrict share, std::uint32_t* __restrict to,
                          int width) {
    const std::uint32_t* __restrict outer = from.outer;
    const std::uint32_t* __restrict inner = from.inner;
    for (int x = 0; x < width; ++x) {
        const int at = first[x];
        to[x] = MixedAcross(outer[at], outer[at + 1], share[x]) |
                MixedAcross(inner[at], inner[at + 1], share[x]) << 8;
    }
}

} // namespace

void Stretch(const Surface& from, const Surface& to, int threads) {
    const Places columns = Placed(from.Width(), to.Width());
    const Places rows = Placed(from.Height(), to.Height());
    const int bands = (to.Height() + BAND_ROWS - 1) / BAND_ROWS;
    const bool large = to.Width() * to.Height() >= PIXELS_FOR_THREADS;
    Parallel::ForEach(static_cast<std::size_t>(bands), large ? threads : 1, [&](std::size_t band) {
        // Mixed down first, then across: each pixel of the source's rows is mixed once for a row
        // of the target, not once for each pixel of it. One more than the row, for the pixel
        // after the last, which is given no share.
        std::vector<std::uint32_t> mixed(2 * static_cast<std::size_t>(from.Width() + 1));
        const MixedRow row{mixed.data(), mixed.data() + from.Width() + 1};
        const int top = static_cast<int>(band) * BAND_ROWS;
        for (int y = top; y < std::min(top + BAND_ROWS, to.Height()); ++y) {
            const int first = rows.first[static_cast<std::size_t>(y)];
            const int second = std::min(first + 1, from.Height() - 1);
            MixDown(from.Row(first).data(), from.Row(second).data(),
                    rows.share[static_cast<std::size_t>(y)], row, from.Width());
            MixAcross(row, columns.first.data(), columns.share.data(), to.Row(y).data(),
                      to.Width());
        }
    });
}

} // namespace SmoothStretch
