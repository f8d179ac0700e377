/*
 * Expands packed bytes group by group. Each header is either a mask that tells which of the next
 * eight bytes are stored, or the mark of a run of whole groups copied unchanged. The input view
 * shrinks as it is read, so each helper leaves it at the next header.
 */
#include "config/ZeroUnpacker.h"

#include <stdexcept>

namespace ConfigRecords {
namespace {

constexpr unsigned RUN_HEADER = 0xFF;
constexpr std::size_t GROUP_SIZE = 8;

std::string_view Take(std::string_view& input, std::size_t count) {
    // Checked before the cut, because remove_prefix beyond the end is undefined.
    if (input.size() < count) {
        throw std::runtime_error("invalid unpack stream.");
    }
    const std::string_view taken = input.substr(0, count);
    input.remove_prefix(count);
    return taken;
}

unsigned char TakeByte(std::string_view& input) {
    // Without the cast, a byte from 0x80 up could turn negative and a run header would not be
    // recognised.
    return static_cast<unsigned char>(Take(input, 1).front());
}

} // namespace

std::string ZeroUnpacker::unpack(std::string_view packed) {
    buffer_.clear();
    while (!packed.empty()) {
        const unsigned header = TakeByte(packed);
        if (header == RUN_HEADER) {
            CopyRun(packed);
        } else {
            ExpandGroup(header, packed);
        }
    }
    return buffer_;
}

void ZeroUnpacker::CopyRun(std::string_view& input) {
    // The byte holds the number of groups less one: 0 copies 8 bytes and 255 copies 2048.
    const std::size_t groups = TakeByte(input) + 1u;
    buffer_ += Take(input, groups * GROUP_SIZE);
}

void ZeroUnpacker::ExpandGroup(unsigned mask, std::string_view& input) {
    // The lowest bit stands for the first byte: mask 0x05 followed by A and B gives A, zero, B and
    // five zeros.
    for (std::size_t bit = 0; bit < GROUP_SIZE; ++bit) {
        buffer_ += (mask >> bit & 1u) ? Take(input, 1).front() : '\0';
    }
}

} // namespace ConfigRecords
