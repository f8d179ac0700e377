#pragma once

#include "route/TowerMap.h"

#include <bit>
#include <cstdint>

/// Some cells of one floor, a bit each, so that a flood takes a few dozen instructions.
class CellSet {
public:
    constexpr CellSet() = default;
    /// Empty for a cell beyond the edge.
    constexpr CellSet(Cell cell) : bits_(IsOnBoard(cell) ? Bits{1} << IndexOf(cell) : 0) {}

    static constexpr CellSet All() { return Of(BOARD); }
    static constexpr int IndexOf(Cell cell) { return cell.y * SIZE + cell.x; }
    static constexpr Cell CellOf(int index) { return {index % SIZE, index / SIZE}; }

    constexpr explicit operator bool() const { return bits_ != 0; }
    constexpr bool operator==(const CellSet&) const = default;
    constexpr CellSet operator|(CellSet other) const { return Of(bits_ | other.bits_); }
    constexpr CellSet operator&(CellSet other) const { return Of(bits_ & other.bits_); }
    constexpr CellSet operator-(CellSet other) const { return Of(bits_ & ~other.bits_); }
    constexpr void operator|=(CellSet other) { bits_ |= other.bits_; }
    constexpr void operator-=(CellSet other) { bits_ &= ~other.bits_; }
    constexpr bool Has(Cell cell) const { return static_cast<bool>(*this & cell); }

    /// Every cell that is one step from one of these.
    constexpr CellSet Beside() const {
        const Bits sideways = (bits_ & ~LEFT_EDGE) >> 1 | (bits_ << 1 & ~LEFT_EDGE);
        return Of((sideways | bits_ >> SIZE | bits_ << SIZE) & BOARD);
    }

    /// These cells and all of `open` that can be walked to from them.
    constexpr CellSet Flood(CellSet open) const {
        CellSet flooded = *this;
        while (const CellSet more = (flooded.Beside() & open) - flooded) {
            flooded |= more;
        }
        return flooded;
    }

    /// A set is its own iterator: `*set` is its lowest cell.
    constexpr CellSet begin() const { return *this; }
    constexpr CellSet end() const { return {}; }
    constexpr void operator++() { bits_ &= bits_ - 1; }
    constexpr Cell operator*() const {
        const auto low = static_cast<std::uint64_t>(bits_);
        const auto high = static_cast<std::uint64_t>(bits_ >> 64);
        return CellOf(low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(high));
    }

private:
    using Bits = __uint128_t;

    static constexpr int SIZE = TowerMap::SIZE;
    static constexpr Bits BOARD = (Bits{1} << SIZE * SIZE) - 1;
    static constexpr Bits LEFT_EDGE = BOARD / ((1 << SIZE) - 1);

    static constexpr bool IsOnBoard(Cell cell) {
        return cell.x >= 0 && cell.x < SIZE && cell.y >= 0 && cell.y < SIZE;
    }
    static constexpr CellSet Of(Bits bits) {
        CellSet set;
        set.bits_ = bits;
        return set;
    }

    Bits bits_ = 0;
};
