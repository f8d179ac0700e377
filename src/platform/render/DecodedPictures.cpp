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

/// Of the budget, the pictures kept aside take at most this share.
constexpr std::size_t ASIDE_SHARE = 2;

DecodedPictures* drawing = nullptr;

/// By default the C library raises this bound whenever a large block is freed, and then keeps
/// large blocks in the pool of the thread that made them. Pictures decoded on workers and freed
/// on the main thread would so hold some 40 MB that nothing uses.
void GiveLargeBlocksBack() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, MAPPED_BYTES);
#endif
}

/// The decoders load their libraries on first use, which must not happen on two threads at once:
/// so they are loaded here, before the workers start.
int DecodersReadyFor(int workers) {
    if (workers > 0) {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        GiveLargeBlocksBack();
    }
    return workers;
}

std::size_t BytesOf(const Surface& surface) {
    return static_cast<std::size_t>(surface.Get()->pitch) *
           static_cast<std::size_t>(surface.Height());
}

std::size_t BytesOf(int width, int height) {
    return std::size_t{4} * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

std::size_t BytesOf(const Sprite& sprite) {
    return std::size_t{4} * static_cast<std::size_t>(sprite.Size().x) *
           static_cast<std::size_t>(sprite.Size().y);
}

Surface CopyOf(const Surface& surface) {
    return Surface(SDL_DuplicateSurface(surface.Get()));
}

} // namespace

DecodedPictures::DecodedPictures(std::size_t budgetBytes, int workers)
    : cache_(budgetBytes, DecodersReadyFor(workers),
             {.bytes = [](const Surface& surface) { return BytesOf(surface); }, .copy = CopyOf}) {
    if (cache_.HasWorkers()) {
        drawing = this;
    }
}

DecodedPictures::~DecodedPictures() {
    if (drawing == this) {
        drawing = nullptr;
    }
}

void DecodedPictures::PrepareForDrawing(const Sprite& sprite) {
    if (drawing != nullptr) {
        drawing->Prepare(sprite);
    }
}

void DecodedPictures::Prepare(const Sprite& sprite, int width, int height) {
    if (!cache_.HasWorkers() || !sprite || Holds(sprite)) {
        return;
    }
    std::optional<Order> order = OrderFor(sprite, {width, height});
    if (order && order->bytes <= cache_.BudgetBytes()) {
        cache_.Prepare(order->id, std::move(order->decode), order->bytes);
    }
}

void DecodedPictures::PrepareAside(const Sprite& sprite, int width, int height) {
    Prepare(sprite, width, height);
    if (!Holds(sprite) || std::ranges::find(aside_, sprite.Id(), &Aside::id) != aside_.end()) {
        return;
    }
    cache_.Reserve(sprite.Id());
    aside_.push_back({sprite.Id(), BytesOf(width, height)});
    const auto total = [&] {
        std::size_t bytes = 0;
        for (const Aside& aside : aside_) {
            bytes += aside.bytes;
        }
        return bytes;
    };
    while (total() > cache_.BudgetBytes() / ASIDE_SHARE) {
        cache_.Release(aside_.front().id);
        aside_.pop_front();
    }
}

void DecodedPictures::Unreserve(const Sprite& sprite) {
    std::erase_if(aside_, [&](const Aside& aside) { return aside.id == sprite.Id(); });
}

void DecodedPictures::PrepareFrame(const std::vector<Needed>& needed) {
    if (!cache_.HasWorkers()) {
        return;
    }
    std::deque<Order> orders;
    for (const auto& [sprite, width, height] : needed) {
        if (sprite && BytesOf(sprite) <= cache_.BudgetBytes() && !Holds(sprite)) {
            if (std::optional<Order> order = OrderFor(sprite, {width, height})) {
                orders.push_back(std::move(*order));
            }
        }
    }
    for (const Needed& picture : needed) {
        cache_.Pin(picture.sprite.Id());
    }
    waiting_ = std::move(orders);
    StartWaiting();
}

void DecodedPictures::EndFrame() {
    cache_.UnpinAll();
    waiting_.clear();
}

std::optional<DecodedPictures::Order> DecodedPictures::OrderFor(const Sprite& sprite,
                                                                Size size) const {
    if (size.width <= 0) {
        if (const auto taken = taken_.find(sprite.Id()); taken != taken_.end()) {
            size = taken->second;
        }
    }
    try {
        return Order{.id = sprite.Id(),
                     .decode =
                         [read = sprite.Reader(), size] {
                             Surface decoded = Surface::Decode(read());
                             if (size.width <= 0) {
                                 return decoded;
                             }
                             return std::move(decoded).Resized(size.width, size.height);
                         },
                     .bytes = size.width <= 0 ? BytesOf(sprite) : BytesOf(size.width, size.height)};
    } catch (const std::exception&) {
        return std::nullopt; // Get reports it, where the picture is drawn.
    }
}

void DecodedPictures::StartWaiting() {
    for (; !waiting_.empty(); waiting_.pop_front()) {
        Order& order = waiting_.front();
        if (!cache_.Prepare(order.id, std::move(order.decode), order.bytes)) {
            return;
        }
    }
}

void DecodedPictures::StopWaiting(const Sprite& sprite) {
    std::erase_if(waiting_, [&](const Order& order) { return order.id == sprite.Id(); });
}

Surface DecodedPictures::Get(const Sprite& sprite) {
    StopWaiting(sprite);
    Unreserve(sprite);
    const auto decode = [&] { return Surface::Decode(sprite.Bytes()); };
    Surface surface = cache_.Get(sprite.Id(), decode);
    if (Cell{surface.Width(), surface.Height()}.ToVec2() != sprite.Size()) {
        // Prepared at the size it was laid out at: resizing that to another would blur it.
        cache_.Drop(sprite.Id());
        surface = cache_.Get(sprite.Id(), decode);
    }
    StartWaiting();
    return surface;
}

Surface DecodedPictures::Take(const Sprite& sprite, int width, int height) {
    StopWaiting(sprite);
    Unreserve(sprite);
    taken_[sprite.Id()] = {width, height};
    Surface surface = cache_.Take(sprite.Id(), [&] { return Surface::Decode(sprite.Bytes()); });
    StartWaiting();
    const Vec2 size = Cell{surface.Width(), surface.Height()}.ToVec2();
    if (size != sprite.Size() && size != Cell{width, height}.ToVec2()) {
        // Prepared for another size: resizing that again would blur it.
        surface = Surface::Decode(sprite.Bytes());
    }
    return std::move(surface).Resized(width, height);
}

bool DecodedPictures::Holds(const Sprite& sprite) const {
    return cache_.Holds(sprite.Id());
}

void DecodedPictures::AwaitPrepared() {
    cache_.AwaitPrepared();
}

std::size_t DecodedPictures::Bytes() const {
    return cache_.Bytes();
}

void DecodedPictures::Clear() {
    waiting_.clear();
    aside_.clear();
    cache_.Clear();
}
