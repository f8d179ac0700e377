#include "platform/render/DecodedPictures.h"

namespace {

std::size_t BytesOf(const Surface& surface) {
    return static_cast<std::size_t>(surface.Get()->pitch) *
           static_cast<std::size_t>(surface.Height());
}

Surface CopyOf(const Surface& surface) {
    return Surface(SDL_DuplicateSurface(surface.Get()));
}

} // namespace

Surface DecodedPictures::Get(const Sprite& sprite) {
    if (const auto found = kept_.find(sprite.Id()); found != kept_.end()) {
        uses_.splice(uses_.begin(), uses_, found->second.use);
        return CopyOf(found->second.surface);
    }
    Surface decoded = Surface::Decode(sprite.Bytes());
    const std::size_t bytes = BytesOf(decoded);
    if (bytes > budgetBytes_) {
        return decoded;
    }
    MakeRoom(bytes);
    uses_.push_front(sprite.Id());
    Surface copy = CopyOf(decoded);
    kept_.emplace(sprite.Id(), Kept{std::move(decoded), uses_.begin()});
    bytes_ += bytes;
    return copy;
}

void DecodedPictures::Clear() {
    kept_.clear();
    uses_.clear();
    bytes_ = 0;
}

void DecodedPictures::MakeRoom(std::size_t bytes) {
    while (!uses_.empty() && bytes_ + bytes > budgetBytes_) {
        const auto oldest = kept_.find(uses_.back());
        bytes_ -= BytesOf(oldest->second.surface);
        kept_.erase(oldest);
        uses_.pop_back();
    }
}
