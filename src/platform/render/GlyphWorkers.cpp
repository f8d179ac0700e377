/*
 * Renders glyphs on worker threads and falls back to the calling thread. Prepare puts one shared
 * job both in a map, where Take finds it by look, and in a queue, which the workers empty. Whoever
 * first sets a job's started flag under the mutex renders it, so no job is rendered twice.
 */
#include "platform/render/GlyphWorkers.h"

#include <string_view>

std::size_t GlyphWorkers::Hash::operator()(const Key& key) const {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(key.data()), sizeof(key)});
}

GlyphWorkers::GlyphWorkers(int workers) {
    for (int worker = 0; worker < workers; ++worker) {
        workers_.emplace_back([this] { Work(); });
    }
}

GlyphWorkers::~GlyphWorkers() {
    {
        const std::scoped_lock lock(mutex_);
        // Set under the lock, so that a worker about to sleep cannot miss the wake.
        stopping_ = true;
    }
    wake_.notify_all();
    workers_.clear();
}

GlyphWorkers::Key GlyphWorkers::KeyOf(const Font::GlyphLook& look) {
    return {static_cast<std::uint32_t>(look.character), static_cast<std::uint32_t>(look.pixelSize),
            static_cast<std::uint32_t>(look.outline), look.color.Packed()};
}

void GlyphWorkers::Prepare(const Font::GlyphLook& look) {
    if (workers_.empty()) {
        return;
    }
    const std::string& fontPath = Font::FilePath();
    {
        const std::scoped_lock lock(mutex_);
        const auto [slot, isNew] = jobs_.try_emplace(KeyOf(look));
        if (!isNew) {
            return;
        }
        slot->second = std::make_shared<Job>(Job{.look = look, .fontPath = fontPath});
        queue_.push_back(slot->second);
    }
    wake_.notify_one();
}

std::optional<Font::Glyph> GlyphWorkers::Take(const Font::GlyphLook& look) {
    std::unique_lock lock(mutex_);
    const auto found = jobs_.find(KeyOf(look));
    if (found == jobs_.end()) {
        lock.unlock();
        return Font::Render(look);
    }
    const std::shared_ptr<Job> job = found->second;
    // The look can be prepared anew from here on; the local pointer keeps this job alive.
    jobs_.erase(found);
    if (!job->started) {
        // Quicker here than behind the others in the queue.
        job->started = true;
        lock.unlock();
        return Font::Render(look);
    }
    finished_.wait(lock, [&] { return job->done; });
    if (job->error) {
        std::rethrow_exception(job->error);
    }
    return std::move(job->glyph);
}

void GlyphWorkers::Forget() {
    const std::scoped_lock lock(mutex_);
    // A worker in the middle of a job holds its own pointer and still finishes it.
    jobs_.clear();
    queue_.clear();
}

void GlyphWorkers::Work() {
    std::optional<Font::Face> face;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) {
            return;
        }
        const std::shared_ptr<Job> job = std::move(queue_.front());
        queue_.pop_front();
        // Take has claimed this one and renders it itself.
        if (job->started) {
            continue;
        }
        job->started = true;
        lock.unlock();
        try {
            // The face is kept from job to job and opened again only when the path changes.
            if (!face || face->Path() != job->fontPath) {
                face.emplace(job->fontPath);
            }
            job->glyph = face->Render(job->look);
        } catch (...) {
            // Kept for Take to rethrow, as an exception leaving the thread would end the program.
            job->error = std::current_exception();
        }
        lock.lock();
        job->done = true;
        // Waiters share this condition and each checks its own job, so all must wake.
        finished_.notify_all();
    }
}
