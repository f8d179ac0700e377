#pragma once

#include "platform/base/WorkerCache.h"
#include "platform/render/Sprite.h"
#include "platform/render/Surface.h"

#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

/// Pictures decoded at their own size, the longest unused going first once they take more than a
/// budget. A picture drawn at a new size, or again after its texture was dropped, is then only
/// resized, which costs a fraction of decoding it.
///
/// A picture can also be prepared as soon as a node is given it: workers decode it while the
/// frame that shows it is still being built, and many in parallel, so that a new window waits only
/// for the slowest of its pictures. Get waits for a decode under way, so what is drawn never
/// depends on how fast the workers were. The pictures are asked for on one thread.
class DecodedPictures {
public:
    /// With no workers, Prepare does nothing.
    explicit DecodedPictures(std::size_t budgetBytes, int workers = 0);
    ~DecodedPictures();

    /// Prepares the sprite in the pictures that are drawn on screen, when there are any: those of
    /// the last made with workers.
    static void PrepareForDrawing(const Sprite& sprite);

    /// Starts decoding the sprite on a worker, unless it is kept or prepared already or would not
    /// fit. Room is made as for a decoded picture, and then by dropping the longest prepared that
    /// no worker is busy with. Given a size, the worker also resizes it to that: for a large
    /// picture that will be taken there, which then takes only the room it is drawn in.
    void Prepare(const Sprite& sprite, int width = 0, int height = 0);
    /// As Prepare at a size, and then kept until it is taken, however long unused, within a share
    /// of the budget, the longest kept so going first: for a ground that will be shown, only not
    /// soon, which the pictures shown meanwhile would otherwise push out.
    void PrepareAside(const Sprite& sprite, int width, int height);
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
    /// A copy of the sprite's pixels at its own size: kept, prepared (waiting for the worker if
    /// need be), or decoded now. Throws as Surface::Decode.
    Surface Get(const Sprite& sprite);
    /// The sprite's pixels at a size, no longer kept: for a large picture whose texture holds all
    /// that is needed to draw it again, so that its memory serves textures instead. When it is
    /// prepared again, the worker also resizes it to this size.
    Surface Take(const Sprite& sprite, int width, int height);
    /// Kept, or prepared.
    bool Holds(const Sprite& sprite) const;
    /// Until the workers have decoded all they were given.
    void AwaitPrepared();
    /// Of the pictures kept and prepared.
    std::size_t Bytes() const;
    void Clear();

private:
    using Cache = WorkerCache<std::size_t, Surface>;
    struct Size {
        int width = 0;
        int height = 0;
    };
    /// A decode for a worker, to start once there is room for it.
    struct Order {
        std::size_t id = 0;
        Cache::Make decode;
        std::size_t bytes = 0;
    };

    /// A worker's decode of the sprite, which reads its file there too, resized to a size given or
    /// last taken at; none when the file is missing.
    std::optional<Order> OrderFor(const Sprite& sprite, Size size) const;
    /// Hands the frame's waiting pictures to the workers while they fit.
    void StartWaiting();
    /// The sprite is being taken: it no longer waits for room.
    void StopWaiting(const Sprite& sprite);

    /// Stops keeping the sprite aside.
    void Unreserve(const Sprite& sprite);

    /// A picture kept until it is taken.
    struct Aside {
        std::size_t id = 0;
        std::size_t bytes = 0;
    };
    /// The longest kept first.
    std::deque<Aside> aside_;
    /// The size each large picture was last taken at.
    std::unordered_map<std::size_t, Size> taken_;
    /// The frame's pictures for which there was no room yet, read and in the order drawn.
    std::deque<Order> waiting_;
    Cache cache_;
};
