#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// An attribute of an Element. Reading it as a type that it is not throws.
struct Attribute {
    std::string name;
    std::string value;

    int AsInt() const;
    float AsFloat() const;
    bool AsBool() const;
    Color AsColor() const;
    /// "x,y", or one number for both.
    Vec2 AsVec2() const;
    /// Numbers separated by commas.
    std::vector<float> AsFloats() const;
    /// The position of the value among the given words.
    int AsChoice(std::initializer_list<std::string_view> words) const;
};

/// An element of a compiled scene, template or UI package.
struct Element {
    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<std::shared_ptr<const Element>> children;

    /// Throws when the text is not well-formed XML.
    static std::shared_ptr<const Element> Parse(std::string_view xml);

    /// Null when absent.
    const Attribute* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    std::string Text(std::string_view name, std::string_view fallback = "") const;
    int Int(std::string_view name, int fallback = 0) const;
    float Float(std::string_view name, float fallback = 0) const;
    bool Bool(std::string_view name, bool fallback = false) const;
    Vec2 Vector(std::string_view name, Vec2 fallback = {}) const;
};
