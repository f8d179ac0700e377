#pragma once

#include "platform/render/Font.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

/// Glyphs rendered ahead on worker threads, each with its own handle on the font. A picture asks
/// for all the glyphs that it will need before it draws anything, and then takes each where it
/// is drawn: done, waited for while a worker is busy with it, or rendered at once when no worker
/// has begun it. What is drawn so never depends on how fast the workers were.
class GlyphWorkers {
public:
    /// With no workers, Prepare does nothing.
    explicit GlyphWorkers(int workers);
    ~GlyphWorkers();
    GlyphWorkers(const GlyphWorkers&) = delete;
    GlyphWorkers& operator=(const GlyphWorkers&) = delete;

    /// Queues the glyph for a worker, unless it is queued already.
    void Prepare(const Font::GlyphLook& look);
    /// The glyph as Font::Render gives it, and throws what that throws.
    std::optional<Font::Glyph> Take(const Font::GlyphLook& look);
    /// Drops what was prepared and not taken.
    void Forget();

private:
    using Key = std::array<std::uint32_t, 4>;
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };
    struct Job {
        Font::GlyphLook look;
        std::string fontPath;
        bool started = false;
        bool done = false;
        std::optional<Font::Glyph> glyph;
        std::exception_ptr error;
    };

    static Key KeyOf(const Font::GlyphLook& look);
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    bool stopping_ = false;
    std::unordered_map<Key, std::shared_ptr<Job>, Hash> jobs_;
    /// In the order they were asked for; a job begun by Take stays until a worker passes it.
    std::deque<std::shared_ptr<Job>> queue_;
    std::vector<std::jthread> workers_;
};
