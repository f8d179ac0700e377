#include "server/SpentSignatures.h"

#include "platform/base/Digest.h"
#include "platform/base/Error.h"
#include "platform/net/StampWindow.h"

#include <openssl/evp.h>

#include <cstring>

namespace Server {
namespace {

constexpr int KEY_BYTES = 32;
constexpr std::size_t MIN_SLOTS = 1024;
/// The index grows before more than half its slots are taken, and shrinks when fewer than an
/// eighth are.
constexpr std::size_t MOST_SLOTS_PER_REQUEST = 8;

} // namespace

SpentSignatures::SpentSignatures(std::int64_t windowSeconds, std::size_t capacity)
    : windowSeconds_(windowSeconds), capacity_(capacity), key_(::Digest::RandomBytes(KEY_BYTES)),
      slots_(MIN_SLOTS, EMPTY) {
    static_assert(sizeof(Held) + MOST_SLOTS_PER_REQUEST * sizeof(Place) <= MAX_BYTES_PER_REQUEST);
    static_assert(MAX_CAPACITY < PLACES);
}

bool SpentSignatures::Contains(std::int64_t stamp, const std::string& signature,
                               double monotonic) const {
    const std::optional<std::size_t> slot = Find(DigestOf(stamp, signature));
    return slot && monotonic < At(slots_[*slot]).actedAt + STAMP_HOLD_SECONDS;
}

bool SpentSignatures::HasRoom(double monotonic) {
    while (!held_.empty() && held_.front().actedAt + STAMP_HOLD_SECONDS <= monotonic) {
        Unindex(*Find(held_.front().digest));
        held_.pop_front();
        ++front_;
    }
    if (slots_.size() > MIN_SLOTS && held_.size() * MOST_SLOTS_PER_REQUEST < slots_.size()) {
        Reindex(slots_.size() / 2);
    }
    return held_.size() < capacity_;
}

void SpentSignatures::Add(std::int64_t stamp, const std::string& signature, double monotonic) {
    HasRoom(monotonic);
    const KeyedDigest digest = DigestOf(stamp, signature);
    if (Find(digest)) {
        return;
    }
    if ((held_.size() + 1) * 2 > slots_.size()) {
        Reindex(slots_.size() * 2);
    }
    held_.push_back({digest, monotonic});
    Index(static_cast<Place>((front_ + held_.size() - 1) % PLACES));
}

/// 128 bits of a SHA-256 keyed by this run's own key: even beside a million held requests, a new
/// one meets the digest of one of them by chance once in 2^108, and no sender can do better.
SpentSignatures::KeyedDigest SpentSignatures::DigestOf(std::int64_t stamp,
                                                       const std::string& signature) const {
    std::string text = key_;
    text.append(reinterpret_cast<const char*>(&stamp), sizeof(stamp));
    text += signature;
    std::array<unsigned char, EVP_MAX_MD_SIZE> bytes{};
    unsigned length = 0;
    if (EVP_Digest(text.data(), text.size(), bytes.data(), &length, EVP_sha256(), nullptr) != 1) {
        Fail("cannot compute a digest");
    }
    KeyedDigest digest;
    std::memcpy(digest.data(), bytes.data(), sizeof(digest));
    return digest;
}

const SpentSignatures::Held& SpentSignatures::At(Place place) const {
    return held_[(place - front_) % PLACES];
}

std::size_t SpentSignatures::Home(const KeyedDigest& digest) const {
    return digest[1] & (slots_.size() - 1);
}

std::optional<std::size_t> SpentSignatures::Find(const KeyedDigest& digest) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = Home(digest); slots_[slot] != EMPTY; slot = (slot + 1) & mask) {
        if (At(slots_[slot]).digest == digest) {
            return slot;
        }
    }
    return std::nullopt;
}

void SpentSignatures::Index(Place place) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = Home(At(place).digest);
    while (slots_[slot] != EMPTY) {
        slot = (slot + 1) & mask;
    }
    slots_[slot] = place;
}

/// Moves each of the slots that follow it back into the hole, unless that would put it before its
/// home, so that no probe meets an empty slot before the request it looks for.
void SpentSignatures::Unindex(std::size_t slot) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = slot;
    for (std::size_t next = (hole + 1) & mask; slots_[next] != EMPTY; next = (next + 1) & mask) {
        const std::size_t home = Home(At(slots_[next]).digest);
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            slots_[hole] = slots_[next];
            hole = next;
        }
    }
    slots_[hole] = EMPTY;
}

void SpentSignatures::Reindex(std::size_t slots) {
    // A new vector, since a smaller one assigned would keep the larger one's memory.
    std::vector<Place>(slots, EMPTY).swap(slots_);
    for (std::size_t position = 0; position < held_.size(); ++position) {
        Index(static_cast<Place>((front_ + position) % PLACES));
    }
}

} // namespace Server
