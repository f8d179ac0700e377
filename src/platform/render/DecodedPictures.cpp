#include "platform/render/DecodedPictures.h"

#include <SDL_image.h>
#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

/// Pictures above this size are mapped from the system and given back when freed. Smaller ones
/// stay pooled, as mapping each costs its pages' first touch.
constexpr int MAPPED_BYTES = 2 << 20;

DecodedPictures* drawing = nullptr;

/// By default the C library raises this bound whenever a large block is freed, and then keeps
/// large blocks in the pool of the thread that made them. Pictures decoded on workers and freed
/// on the main thread would so hold some 40 MB that nothing uses.
void GiveLargeBlocksBack() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, MAPPED_BYTES);
#endif
}

std::size_t BytesOf(const Surface& surface) {
    return static_cast<std::size_t>(surface.Get()->pitch) *
           static_cast<std::size_t>(surface.Height());
}

std::size_t BytesOf(const Sprite& sprite) {
    return std::size_t{4} * static_cast<std::size_t>(sprite.Size().x) *
           static_cast<std::size_t>(sprite.Size().y);
}

Surface CopyOf(const Surface& surface) {
    return Surface(SDL_DuplicateSurface(surface.Get()));
}

} // namespace

DecodedPictures::DecodedPictures(std::size_t budgetBytes, int workers) : budgetBytes_(budgetBytes) {
    if (workers <= 0) {
        return;
    }
    // The decoders load their libraries on first use, which must not happen on two threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    GiveLargeBlocksBack();
    for (int worker = 0; worker < workers; ++worker) {
        workers_.emplace_back([this] { Work(); });
    }
    drawing = this;
}

DecodedPictures::~DecodedPictures() {
    if (drawing == this) {
        drawing = nullptr;
    }
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    workers_.clear();
}

void DecodedPictures::PrepareForDrawing(const Sprite& sprite) {
    if (drawing != nullptr) {
        drawing->Prepare(sprite);
    }
}

void DecodedPictures::Prepare(const Sprite& sprite) {
    if (workers_.empty() || !sprite || BytesOf(sprite) > budgetBytes_ || Holds(sprite)) {
        return;
    }
    const std::shared_ptr<Job> job = JobFor(sprite, {});
    if (!job) {
        return;
    }
    {
        const std::scoped_lock lock(mutex_);
        if (!MakeRoom(job->bytes)) {
            return;
        }
        Start(sprite.Id(), job);
    }
    wake_.notify_one();
}

void DecodedPictures::PrepareFrame(const std::vector<Needed>& needed) {
    if (workers_.empty()) {
        return;
    }
    std::deque<std::pair<std::size_t, std::shared_ptr<Job>>> jobs;
    for (const auto& [sprite, width, height] : needed) {
        if (sprite && BytesOf(sprite) <= budgetBytes_ && !Holds(sprite)) {
            if (std::shared_ptr<Job> job = JobFor(sprite, {width, height})) {
                jobs.emplace_back(sprite.Id(), std::move(job));
            }
        }
    }
    const std::scoped_lock lock(mutex_);
    for (const Needed& picture : needed) {
        frame_.insert(picture.sprite.Id());
    }
    waiting_ = std::move(jobs);
    StartWaiting();
}

void DecodedPictures::EndFrame() {
    const std::scoped_lock lock(mutex_);
    frame_.clear();
    waiting_.clear();
}

std::shared_ptr<DecodedPictures::Job> DecodedPictures::JobFor(const Sprite& sprite, Size size) {
    auto job = std::make_shared<Job>();
    job->bytes = BytesOf(sprite);
    job->size = size;
    if (size.width <= 0) {
        const std::scoped_lock lock(mutex_);
        if (const auto taken = taken_.find(sprite.Id()); taken != taken_.end()) {
            job->size = taken->second;
        }
    }
    try {
        job->encoded = sprite.Bytes();
    } catch (const std::exception&) {
        return nullptr; // Get reports it, where the picture is drawn.
    }
    return job;
}

void DecodedPictures::Start(std::size_t id, std::shared_ptr<Job> job) {
    bytes_ += job->bytes;
    jobs_.emplace(id, std::move(job));
    prepared_.push_back(id);
}

void DecodedPictures::StartWaiting() {
    for (; !waiting_.empty(); waiting_.pop_front()) {
        auto& [id, job] = waiting_.front();
        if (kept_.contains(id) || jobs_.contains(id)) {
            continue;
        }
        if (!MakeRoom(job->bytes)) {
            return;
        }
        Start(id, std::move(job));
        wake_.notify_one();
    }
}

Surface DecodedPictures::Get(const Sprite& sprite) {
    std::unique_lock lock(mutex_);
    frame_.erase(sprite.Id());
    if (const auto found = kept_.find(sprite.Id()); found != kept_.end()) {
        uses_.splice(uses_.begin(), uses_, found->second.use);
        return CopyOf(found->second.surface);
    }
    Surface surface = Keep(sprite.Id(), Decoded(lock, sprite));
    StartWaiting();
    return surface;
}

Surface DecodedPictures::Take(const Sprite& sprite, int width, int height) {
    std::unique_lock lock(mutex_);
    frame_.erase(sprite.Id());
    taken_[sprite.Id()] = {width, height};
    Surface surface = [&] {
        if (const auto found = kept_.find(sprite.Id()); found != kept_.end()) {
            Surface kept = std::move(found->second.surface);
            bytes_ -= BytesOf(kept);
            uses_.erase(found->second.use);
            kept_.erase(found);
            return kept;
        }
        return Decoded(lock, sprite);
    }();
    StartWaiting();
    lock.unlock();
    const Vec2 size = Cell{surface.Width(), surface.Height()}.ToVec2();
    if (size != sprite.Size() && size != Cell{width, height}.ToVec2()) {
        // Prepared for another size: resizing that again would blur it.
        surface = Surface::Decode(sprite.Bytes());
    }
    return std::move(surface).Resized(width, height);
}

Surface DecodedPictures::Decoded(std::unique_lock<std::mutex>& lock, const Sprite& sprite) {
    const std::size_t id = sprite.Id();
    if (const auto found = jobs_.find(id); found != jobs_.end() && found->second->started) {
        const std::shared_ptr<Job> job = found->second;
        // Rather than idle, this thread decodes what the frame needs and no worker has begun.
        while (!job->done) {
            if (const std::shared_ptr<Job> other = FrameJob()) {
                Run(lock, *other);
            } else {
                finished_.wait(lock);
            }
        }
        Forget(id);
        if (job->error) {
            std::rethrow_exception(job->error);
        }
        return std::move(*job->decoded);
    }
    // Not begun yet: quicker here than behind the others in the queue.
    Forget(id);
    std::erase_if(waiting_, [id](const auto& waiting) { return waiting.first == id; });
    lock.unlock();
    Surface decoded = Surface::Decode(sprite.Bytes());
    lock.lock();
    return decoded;
}

bool DecodedPictures::Holds(const Sprite& sprite) const {
    const std::scoped_lock lock(mutex_);
    return kept_.contains(sprite.Id()) || jobs_.contains(sprite.Id());
}

std::size_t DecodedPictures::Bytes() const {
    const std::scoped_lock lock(mutex_);
    return bytes_;
}

void DecodedPictures::Clear() {
    const std::scoped_lock lock(mutex_);
    frame_.clear();
    waiting_.clear();
    kept_.clear();
    uses_.clear();
    for (const std::size_t id : std::vector(prepared_.begin(), prepared_.end())) {
        if (!jobs_.at(id)->started) {
            Forget(id);
        }
    }
    // What the workers are busy with stays until it is taken or dropped.
    bytes_ = 0;
    for (const auto& [id, job] : jobs_) {
        bytes_ += job->bytes;
    }
}

void DecodedPictures::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        std::shared_ptr<Job> job;
        wake_.wait(lock, [&] {
            job = NextJob();
            return stopping_ || job != nullptr;
        });
        if (stopping_) {
            return;
        }
        Run(lock, *job);
    }
}

void DecodedPictures::Run(std::unique_lock<std::mutex>& lock, Job& job) {
    job.started = true;
    lock.unlock();
    try {
        job.decoded = Surface::Decode(job.encoded);
        if (job.size.width > 0) {
            job.decoded = std::move(*job.decoded).Resized(job.size.width, job.size.height);
        }
    } catch (...) {
        job.error = std::current_exception();
    }
    job.encoded = {};
    lock.lock();
    if (job.decoded && BytesOf(*job.decoded) < job.bytes) {
        bytes_ -= job.bytes - BytesOf(*job.decoded);
        job.bytes = BytesOf(*job.decoded);
    }
    job.done = true;
    finished_.notify_all();
}

std::shared_ptr<DecodedPictures::Job> DecodedPictures::FrameJob() const {
    for (const std::size_t id : prepared_) {
        const std::shared_ptr<Job>& job = jobs_.at(id);
        if (!job->started && frame_.contains(id)) {
            return job;
        }
    }
    return nullptr;
}

std::shared_ptr<DecodedPictures::Job> DecodedPictures::NextJob() const {
    if (std::shared_ptr<Job> job = FrameJob()) {
        return job;
    }
    const auto waiting =
        std::ranges::find_if(prepared_, [&](std::size_t id) { return !jobs_.at(id)->started; });
    return waiting != prepared_.end() ? jobs_.at(*waiting) : nullptr;
}

bool DecodedPictures::MakeRoom(std::size_t bytes) {
    const auto fits = [&] { return bytes_ + bytes <= budgetBytes_; };
    for (auto use = uses_.end(); use != uses_.begin() && !fits();) {
        --use;
        if (!frame_.contains(*use)) {
            const auto kept = kept_.find(*use);
            bytes_ -= BytesOf(kept->second.surface);
            kept_.erase(kept);
            use = uses_.erase(use);
        }
    }
    for (std::size_t at = 0; at < prepared_.size() && !fits();) {
        const std::size_t id = prepared_[at];
        const Job& job = *jobs_.at(id);
        if ((job.started && !job.done) || frame_.contains(id)) {
            ++at;
        } else {
            Forget(id);
        }
    }
    return fits();
}

void DecodedPictures::Forget(std::size_t id) {
    if (const auto found = jobs_.find(id); found != jobs_.end()) {
        bytes_ -= found->second->bytes;
        jobs_.erase(found);
        std::erase(prepared_, id);
    }
}

Surface DecodedPictures::Keep(std::size_t id, Surface decoded) {
    const std::size_t bytes = BytesOf(decoded);
    if (bytes > budgetBytes_ || !MakeRoom(bytes)) {
        return decoded;
    }
    uses_.push_front(id);
    Surface copy = CopyOf(decoded);
    kept_.emplace(id, Kept{std::move(decoded), uses_.begin()});
    bytes_ += bytes;
    return copy;
}
