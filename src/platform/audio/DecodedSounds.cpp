#include "platform/audio/DecodedSounds.h"

#include "platform/base/Log.h"
#include "platform/base/ThreadEnd.h"
#include "platform/package/Assets.h"

#include <SDL_mixer.h>
#include <SDL_thread.h>
#include <utility>

namespace {

constexpr int ALL_CHANNELS = -1;
constexpr int ONE_WORKER = 1;

/// The decoder is set up on first use, which must not happen on two threads at once: so it is
/// set up here, before the worker starts.
int DecoderReadyFor(int workers) {
    Mix_Init(MIX_INIT_OGG);
    return workers;
}

bool IsPlaying(const Mix_Chunk* chunk) {
    const int channels = Mix_AllocateChannels(ALL_CHANNELS);
    for (int channel = 0; channel < channels; ++channel) {
        if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk) {
            return true;
        }
    }
    return false;
}

} // namespace

struct DecodedSounds::Clip {
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    std::unique_ptr<Mix_Chunk, FreeChunk> chunk;
    /// Why there is no chunk.
    std::string error;
    /// That it could not be decoded: told once.
    bool reported = false;
};

DecodedSounds::DecodedSounds(std::size_t budgetBytes)
    : clips_(budgetBytes, DecoderReadyFor(ONE_WORKER),
             {.bytes = [](const std::shared_ptr<Clip>& clip) -> std::size_t {
                  return clip->chunk ? clip->chunk->alen : 0;
              },
              .copy = [](const std::shared_ptr<Clip>& clip) { return clip; },
              .spare =
                  [](const std::shared_ptr<Clip>& clip) {
                      return clip->chunk && IsPlaying(clip->chunk.get());
                  }},
             // Whoever gets a clip plays it from here.
             Clips::Overflow::Kept) {}

void DecodedSounds::Prepare(const std::string& location) {
    if (!Assets::Exists(location)) {
        return;
    }
    const std::string path = Assets::FilePath(location);
    clips_.Prepare(path, [path] { return Decode(path); });
}

Mix_Chunk* DecodedSounds::Get(const std::string& location) {
    const std::string path = Assets::FilePath(location);
    const std::shared_ptr<Clip> clip = clips_.Get(path, [&] { return Decode(path); });
    if (!clip->chunk && !std::exchange(clip->reported, true)) {
        Log::Error("[Audio] Cannot play {}: {}", location, clip->error);
    }
    return clip->chunk.get();
}

bool DecodedSounds::Holds(const std::string& location) const {
    return Assets::Exists(location) && clips_.Holds(Assets::FilePath(location));
}

std::size_t DecodedSounds::Bytes() const {
    return clips_.Bytes();
}

void DecodedSounds::AwaitPrepared() {
    clips_.AwaitPrepared();
}

std::shared_ptr<DecodedSounds::Clip> DecodedSounds::Decode(const std::string& path) {
    // Clips are decoded on a worker too, and SDL frees the text of a thread's last error only for
    // its own threads.
    ThreadEnd::Call(SDL_TLSCleanup);
    auto clip = std::make_shared<Clip>();
    clip->chunk.reset(Mix_LoadWAV(path.c_str()));
    if (!clip->chunk) {
        clip->error = Mix_GetError();
    }
    return clip;
}
