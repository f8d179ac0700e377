#include "platform/audio/DecodedSounds.h"

#include "platform/base/Log.h"
#include "platform/package/Assets.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <unordered_set>

namespace {

constexpr int ALL_CHANNELS = -1;

std::size_t BytesOf(const Mix_Chunk* chunk) {
    return chunk ? chunk->alen : 0;
}

std::unordered_set<const Mix_Chunk*> PlayingChunks() {
    std::unordered_set<const Mix_Chunk*> playing;
    const int channels = Mix_AllocateChannels(ALL_CHANNELS);
    for (int channel = 0; channel < channels; ++channel) {
        if (Mix_Playing(channel) != 0) {
            playing.insert(Mix_GetChunk(channel));
        }
    }
    return playing;
}

} // namespace

void DecodedSounds::FreeChunk::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

DecodedSounds::DecodedSounds(std::size_t budgetBytes) : budgetBytes_(budgetBytes) {
    // The decoder is set up on first use, which must not happen on two threads at once.
    Mix_Init(MIX_INIT_OGG);
    worker_ = std::jthread([this] { Work(); });
}

DecodedSounds::~DecodedSounds() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void DecodedSounds::Prepare(const std::string& location) {
    if (!Assets::Exists(location)) {
        return;
    }
    const std::string path = Assets::FilePath(location);
    {
        const std::scoped_lock lock(mutex_);
        Settle();
        if (const auto found = kept_.find(path); found != kept_.end()) {
            uses_.splice(uses_.begin(), uses_, found->second.use);
            return;
        }
        if (jobs_.contains(path)) {
            return;
        }
        jobs_.emplace(path, std::make_shared<Job>(Job{.path = path, .location = location}));
        queue_.push_back(path);
    }
    wake_.notify_one();
}

Mix_Chunk* DecodedSounds::Get(const std::string& location) {
    const std::string path = Assets::FilePath(location);
    std::unique_lock lock(mutex_);
    Settle();
    if (const auto found = kept_.find(path); found != kept_.end()) {
        uses_.splice(uses_.begin(), uses_, found->second.use);
        return found->second.chunk.get();
    }
    Decoded decoded;
    if (const auto found = jobs_.find(path); found != jobs_.end() && found->second->started) {
        const std::shared_ptr<Job> job = found->second;
        finished_.wait(lock, [&] { return job->done; });
        bytes_ -= BytesOf(job->decoded.chunk.get());
        decoded = std::move(job->decoded);
        jobs_.erase(path);
        std::erase(queue_, path);
    } else {
        // Not begun yet: quicker here than behind the others in the queue.
        jobs_.erase(path);
        std::erase(queue_, path);
        lock.unlock();
        decoded = Decode(path);
        lock.lock();
    }
    Mix_Chunk* chunk = Keep(path, location, std::move(decoded));
    MakeRoom();
    return chunk;
}

bool DecodedSounds::Holds(const std::string& location) const {
    if (!Assets::Exists(location)) {
        return false;
    }
    const std::string path = Assets::FilePath(location);
    const std::scoped_lock lock(mutex_);
    return kept_.contains(path) || jobs_.contains(path);
}

std::size_t DecodedSounds::Bytes() const {
    const std::scoped_lock lock(mutex_);
    return bytes_;
}

void DecodedSounds::AwaitPrepared() {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] {
        return std::ranges::all_of(jobs_, [](const auto& job) { return job.second->done; });
    });
}

DecodedSounds::Decoded DecodedSounds::Decode(const std::string& path) {
    Decoded decoded{Chunk(Mix_LoadWAV(path.c_str())), {}};
    if (!decoded.chunk) {
        decoded.error = Mix_GetError();
    }
    return decoded;
}

void DecodedSounds::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        const auto waiting = [&] {
            return std::ranges::find_if(
                queue_, [&](const std::string& path) { return !jobs_.at(path)->started; });
        };
        wake_.wait(lock, [&] { return stopping_ || waiting() != queue_.end(); });
        if (stopping_) {
            return;
        }
        const std::shared_ptr<Job> job = jobs_.at(*waiting());
        job->started = true;
        lock.unlock();
        Decoded decoded = Decode(job->path);
        lock.lock();
        bytes_ += BytesOf(decoded.chunk.get());
        job->decoded = std::move(decoded);
        job->done = true;
        finished_.notify_all();
    }
}

void DecodedSounds::Settle() {
    bool settled = false;
    for (auto path = queue_.begin(); path != queue_.end();) {
        const std::shared_ptr<Job> job = jobs_.at(*path);
        if (!job->done) {
            ++path;
            continue;
        }
        bytes_ -= BytesOf(job->decoded.chunk.get());
        Keep(job->path, job->location, std::move(job->decoded));
        jobs_.erase(job->path);
        path = queue_.erase(path);
        settled = true;
    }
    if (settled) {
        MakeRoom();
    }
}

Mix_Chunk* DecodedSounds::Keep(const std::string& path, const std::string& location,
                               Decoded decoded) {
    if (!decoded.chunk) {
        Log::Error("[Audio] Cannot play {}: {}", location, decoded.error);
    }
    bytes_ += BytesOf(decoded.chunk.get());
    uses_.push_front(path);
    Mix_Chunk* chunk = decoded.chunk.get();
    kept_.emplace(path, Kept{std::move(decoded.chunk), uses_.begin()});
    return chunk;
}

void DecodedSounds::MakeRoom() {
    if (bytes_ <= budgetBytes_ || uses_.size() < 2) {
        return;
    }
    const std::unordered_set<const Mix_Chunk*> playing = PlayingChunks();
    // The most recently used always stays: it is about to be played, or has just been named.
    for (auto use = std::prev(uses_.end()); use != uses_.begin() && bytes_ > budgetBytes_;) {
        const auto kept = kept_.find(*use);
        const auto older = std::prev(use);
        if (!playing.contains(kept->second.chunk.get())) {
            bytes_ -= BytesOf(kept->second.chunk.get());
            kept_.erase(kept);
            uses_.erase(use);
        }
        use = older;
    }
}
