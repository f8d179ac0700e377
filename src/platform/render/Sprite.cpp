/*
 * Hands out light picture handles that share one read-only record of id, location, size and, for
 * pictures not from the package, encoded bytes. Load reads just a file's header and lists the
 * result by location, while FromBytes decodes the picture once to prove it. Reader serves the
 * encoded form of both kinds, and Watch judges from the count of handles, allowing for the list's
 * own.
 */
#include "platform/render/Sprite.h"

#include "platform/base/Error.h"
#include "platform/package/Assets.h"
#include "platform/render/Surface.h"

#include <fstream>
#include <map>
#include <optional>
#include <utility>

struct Sprite::Source {
    std::size_t id;
    std::string location;
    /// None for a picture of the package. Shared with readers on other threads.
    std::shared_ptr<const std::string> bytes;
    Vec2 size;
    /// Whether the list of loaded pictures holds it.
    bool listed = false;
};

namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
// Signature 8, first chunk's length and name 8, width and height 4 each.
constexpr std::size_t PNG_HEADER_BYTES = 24;
constexpr float MAX_SIDE = 8192;

std::size_t NextId() {
    static std::size_t lastId = 0;
    // Counts from 1, as Id gives 0 for no picture.
    return ++lastId;
}

std::optional<Vec2> PngSize(std::string_view bytes) {
    if (bytes.size() < PNG_HEADER_BYTES || !bytes.starts_with(PNG_SIGNATURE)) {
        return std::nullopt;
    }
    const auto bigEndian = [bytes](std::size_t at) {
        std::uint32_t value = 0;
        // Unsigned, or a byte from 0x80 up would set the higher bits too; 00 00 01 2C gives 1 *
        // 256 + 44 = 300.
        for (const unsigned char byte : bytes.substr(at, 4)) {
            value = value << 8 | byte;
        }
        return static_cast<float>(value);
    };
    return Vec2{bigEndian(16), bigEndian(20)};
}

bool IsSensible(Vec2 size) {
    return size.x >= 1 && size.y >= 1 && size.x <= MAX_SIDE && size.y <= MAX_SIDE;
}

std::string ReadHeader(const std::string& location) {
    // When the file can't be opened the zeros stay, and PngSize refuses them for want of the
    // signature.
    std::string header(PNG_HEADER_BYTES, '\0');
    std::ifstream(Assets::FilePath(location), std::ios::binary)
        .read(header.data(), PNG_HEADER_BYTES);
    return header;
}

} // namespace

Sprite Sprite::Load(std::string_view address) {
    static std::map<std::string, Sprite> loaded;
    static auto generation = Assets::Generation();
    // Stores the current generation while comparing the last one seen, so a change empties the
    // list once.
    if (std::exchange(generation, Assets::Generation()) != Assets::Generation()) {
        loaded.clear();
    }
    const std::string location = Assets::Locate(address, ".png");
    // A missing or unusable picture stays listed as an empty sprite, so its file isn't tried again
    // until the list is emptied.
    const auto [entry, isNew] = loaded.try_emplace(location);
    if (isNew && Assets::Exists(location)) {
        if (const auto size = PngSize(ReadHeader(location)); size && IsSensible(*size)) {
            entry->second.source_ =
                std::make_shared<Source>(Source{NextId(), location, nullptr, *size, true});
        }
    }
    return entry->second;
}

std::vector<Sprite> Sprite::LoadSheet(std::string_view address) {
    std::vector<Sprite> frames;
    for (const std::string& frame : Assets::SheetFrames(address)) {
        frames.push_back(Load(fmt::format("{}#{}", address, frame)));
    }
    return frames;
}

Sprite Sprite::FromBytes(std::string name, std::string bytes) {
    // Refuses an oversized PNG before room is made for its pixels; a JPEG gives no size here and
    // is checked once decoded.
    if (const auto claimed = PngSize(bytes); claimed && !IsSensible(*claimed)) {
        Fail("the picture {} is too large", name);
    }
    const Surface decoded = Surface::Decode(bytes);
    const Vec2 size = Cell{decoded.Width(), decoded.Height()}.ToVec2();
    if (!IsSensible(size)) {
        Fail("the picture {} is too large", name);
    }
    Sprite sprite;
    sprite.source_ = std::make_shared<Source>(Source{
        NextId(), std::move(name), std::make_shared<const std::string>(std::move(bytes)), size});
    return sprite;
}

std::string Sprite::Name() const {
    if (!source_) {
        return "";
    }
    const std::string file = source_->location.substr(source_->location.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

Vec2 Sprite::Size() const {
    return source_ ? source_->size : Vec2{};
}

std::size_t Sprite::Id() const {
    return source_ ? source_->id : 0;
}

std::string Sprite::Bytes() const {
    return Reader()();
}

std::function<std::string()> Sprite::Reader() const {
    if (!source_) {
        Fail("there is no picture");
    }
    if (!source_->bytes) {
        return Assets::Reader(source_->location);
    }
    // Captures the bytes alone, so a waiting reader doesn't count as a holder in IsHeld.
    return [bytes = source_->bytes] { return *bytes; };
}

bool Sprite::Watch::IsHeld() const {
    const auto source = source_.lock();
    // Besides the one just made.
    const long others = source.use_count() - 1;
    // Listed with one handle elsewhere, the count is 3 and others 2, so held; with the list alone,
    // others is 1, so not.
    return source && others > (source->listed ? 1 : 0);
}

Sprite Sprite::Watch::Picture() const {
    Sprite sprite;
    sprite.source_ = source_.lock();
    return sprite;
}

Sprite::Watch Sprite::Watched() const {
    Watch watch;
    watch.source_ = source_;
    return watch;
}
