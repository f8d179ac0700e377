#pragma once

#include "platform/base/Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A picture, or none. A cheap value: the pixels are decoded only when it is first drawn.
class Sprite {
    struct Source;

public:
    Sprite() = default;

    /// A picture of the package, or a frame of a sheet ("res/Sprites/Hero#up_1"). None when it is
    /// missing or is no picture.
    static Sprite Load(std::string_view address);
    /// The frames of a sheet in order; empty when it is missing.
    static std::vector<Sprite> LoadSheet(std::string_view address);
    /// A downloaded picture. Throws when the bytes are no PNG or JPEG of a sensible size.
    static Sprite FromBytes(std::string name, std::string bytes);

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Sprite&) const = default;
    /// The file's or frame's name, without folder and extension.
    std::string Name() const;
    /// In pixels.
    Vec2 Size() const;

    /// Equal for sprites that show the same pixels.
    std::size_t Id() const;
    /// The encoded picture.
    std::string Bytes() const;
    /// Gives the encoded picture when called, on any thread, without holding the sprite: a
    /// package's file is found now and read then. Throws as Bytes, now when the file is missing.
    std::function<std::string()> Reader() const;

    /// Refers to a picture without holding it, and tells whether anything else still does.
    class Watch {
    public:
        /// False also for a picture that is only among those loaded.
        bool IsHeld() const;
        /// The picture, or none when nothing holds it any more.
        Sprite Picture() const;

    private:
        friend class Sprite;
        std::weak_ptr<const Source> source_;
    };
    Watch Watched() const;

private:
    std::shared_ptr<const Source> source_;
};
