#pragma once

#include "platform/render/Sprite.h"
#include "platform/render/Surface.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

/// Pictures decoded at their own size, the longest unused going first once they take more than a
/// budget. A picture drawn at a new size, or again after its texture was dropped, is then only
/// resized, which costs a fraction of decoding it.
///
/// A picture can also be prepared as soon as a node is given it: workers decode it while the
/// frame that shows it is still being built, and many in parallel, so that a new window waits only
/// for the slowest of its pictures. Get waits for a decode under way, so what is drawn never
/// depends on how fast the workers were.
class DecodedPictures {
public:
    /// With no workers, Prepare does nothing.
    explicit DecodedPictures(std::size_t budgetBytes, int workers = 0);
    ~DecodedPictures();
    DecodedPictures(const DecodedPictures&) = delete;
    DecodedPictures& operator=(const DecodedPictures&) = delete;

    /// Prepares the sprite in the pictures that are drawn on screen, when there are any: those of
    /// the last made with workers.
    static void PrepareForDrawing(const Sprite& sprite);

    /// Starts decoding the sprite on a worker, unless it is kept or prepared already or would not
    /// fit. Room is made as for a decoded picture, and then by dropping the longest prepared that
    /// no worker is busy with.
    void Prepare(const Sprite& sprite);
    struct Needed {
        Sprite sprite;
        /// Where it will be taken: the size it is drawn at, to which its worker resizes it.
        int width = 0;
        int height = 0;
    };
    /// Starts decoding together what the picture about to be drawn needs and nobody holds, so
    /// that it waits for the slowest of them rather than for each in turn. They get room as the
    /// pictures being drawn do; those that do not fit yet start as the picture takes the ones
    /// before them. Until EndFrame, the needed pictures that are held stay until they are taken.
    void PrepareFrame(const std::vector<Needed>& needed);
    void EndFrame();
    /// A copy of the sprite's pixels: kept, prepared (waiting for the worker if need be), or
    /// decoded now. Throws as Surface::Decode.
    Surface Get(const Sprite& sprite);
    /// The sprite's pixels at a size, no longer kept: for a large picture whose texture holds all
    /// that is needed to draw it again, so that its memory serves textures instead. When it is
    /// prepared again, the worker also resizes it to this size.
    Surface Take(const Sprite& sprite, int width, int height);
    /// Kept, or prepared.
    bool Holds(const Sprite& sprite) const;
    /// Of the pictures kept and prepared.
    std::size_t Bytes() const;
    void Clear();

private:
    struct Kept {
        Surface surface;
        std::list<std::size_t>::iterator use;
    };
    struct Size {
        int width = 0;
        int height = 0;
    };
    struct Job {
        std::string encoded;
        /// To resize to once decoded; zero for the stored size.
        Size size;
        std::size_t bytes = 0;
        bool started = false;
        bool done = false;
        std::optional<Surface> decoded;
        std::exception_ptr error;
    };

    /// Reads the sprite for a worker, to resize it to a size given or last taken at; null when it
    /// cannot be read.
    std::shared_ptr<Job> JobFor(const Sprite& sprite, Size size);
    /// Under the lock, with room made for it.
    void Start(std::size_t id, std::shared_ptr<Job> job);
    void Work();
    /// Decodes a job that no thread has begun. Called under the lock, which it releases meanwhile.
    void Run(std::unique_lock<std::mutex>& lock, Job& job);
    /// Under the lock: the first not begun of the pictures the frame being drawn needs.
    std::shared_ptr<Job> FrameJob() const;
    /// Under the lock: that, or else the oldest prepared not begun.
    std::shared_ptr<Job> NextJob() const;
    /// Under the lock; false when even dropping everything that may go leaves too little room.
    /// The pictures that the frame being drawn still needs do not go.
    bool MakeRoom(std::size_t bytes);
    /// Under the lock: hands the frame's waiting pictures to the workers while they fit.
    void StartWaiting();
    void Forget(std::size_t id);
    /// The pixels of a sprite that is not kept, from its worker or decoded now. Called under the
    /// lock, which it releases while it waits or decodes.
    Surface Decoded(std::unique_lock<std::mutex>& lock, const Sprite& sprite);
    Surface Keep(std::size_t id, Surface decoded);

    std::size_t budgetBytes_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    bool stopping_ = false;
    std::size_t bytes_ = 0;
    std::unordered_map<std::size_t, Kept> kept_;
    /// Sprite ids, the most recently used first.
    std::list<std::size_t> uses_;
    std::unordered_map<std::size_t, std::shared_ptr<Job>> jobs_;
    /// The size each large picture was last taken at.
    std::unordered_map<std::size_t, Size> taken_;
    /// Ids of the prepared pictures, in the order they were asked for.
    std::deque<std::size_t> prepared_;
    /// Of the pictures that the frame being drawn needs and has not taken yet.
    std::unordered_set<std::size_t> frame_;
    /// The frame's pictures for which there was no room yet, read and in the order drawn.
    std::deque<std::pair<std::size_t, std::shared_ptr<Job>>> waiting_;
    std::vector<std::jthread> workers_;
};
