#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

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
    ~DecodedSounds();
    DecodedSounds(const DecodedSounds&) = delete;
    DecodedSounds& operator=(const DecodedSounds&) = delete;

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
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, FreeChunk>;
    struct Decoded {
        Chunk chunk;
        std::string error;
    };
    struct Job {
        std::string path;
        std::string location;
        bool started = false;
        bool done = false;
        Decoded decoded;
    };
    struct Kept {
        Chunk chunk;
        std::list<std::string>::iterator use;
    };

    static Decoded Decode(const std::string& path);
    void Work();
    /// Under the lock, on the caller's thread: moves what the worker has finished among the kept,
    /// and drops the longest unused while they take more than the budget.
    void Settle();
    Mix_Chunk* Keep(const std::string& path, const std::string& location, Decoded decoded);
    void MakeRoom();

    std::size_t budgetBytes_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    bool stopping_ = false;
    std::size_t bytes_ = 0;
    /// By file and not by location: an update that changes a clip gives it another file.
    std::unordered_map<std::string, Kept> kept_;
    /// Files, the most recently used first.
    std::list<std::string> uses_;
    std::unordered_map<std::string, std::shared_ptr<Job>> jobs_;
    /// Files, in the order they were prepared.
    std::deque<std::string> queue_;
    std::jthread worker_;
};
