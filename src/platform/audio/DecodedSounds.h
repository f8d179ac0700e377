#pragma once

#include "platform/base/WorkerCache.h"

#include <cstddef>
#include <memory>
#include <string>

struct Mix_Chunk;

/// The effects decoded for the open sound device, the longest unused going first once they take
/// more than a budget. An effect that a channel is still playing stays, since freeing it would cut
/// it off.
///
/// An effect can be prepared as soon as something names it: a worker decodes it while the window
/// or scene that names it is still being built, so that its first play costs the main thread a
/// look-up. Get waits only for a decode under way and decodes itself what the worker has not
/// begun, so what is heard never depends on how fast the worker was.
class DecodedSounds {
public:
    explicit DecodedSounds(std::size_t budgetBytes);

    /// Starts decoding the clip at that location on the worker, unless it is kept or prepared
    /// already, or missing.
    void Prepare(const std::string& location);
    /// The clip's samples: kept, prepared (waiting for the worker if need be) or decoded now; null
    /// when it cannot be decoded, which is logged once. Valid until the next call that makes room,
    /// and for as long as a channel plays it.
    Mix_Chunk* Get(const std::string& location);
    /// Kept, or prepared.
    bool Holds(const std::string& location) const;
    /// Of the effects kept and those the worker has finished.
    std::size_t Bytes() const;
    /// Until the worker has decoded all it was given.
    void AwaitPrepared();

private:
    struct Clip;
    using Clips = WorkerCache<std::string, std::shared_ptr<Clip>>;
    static std::shared_ptr<Clip> Decode(const std::string& path);

    /// By file and not by location: an update that changes a clip gives it another file.
    Clips clips_;
};
