#include "platform/engine/Element.h"

#include "platform/base/Error.h"
#include "platform/base/Strings.h"

#include <pugixml.hpp>

namespace {

constexpr int MAX_DEPTH = 64;

template <class T>
T Checked(const std::optional<T>& value, const Attribute& attribute) {
    if (!value) {
        Fail("bad value in {}=\"{}\"", attribute.name, attribute.value);
    }
    return *value;
}

std::shared_ptr<const Element> Convert(const pugi::xml_node& xml, int depth) {
    if (depth > MAX_DEPTH) {
        Fail("elements are nested too deeply");
    }
    auto element = std::make_shared<Element>();
    element->tag = xml.name();
    for (const pugi::xml_attribute& attribute : xml.attributes()) {
        element->attributes.push_back({attribute.name(), attribute.value()});
    }
    element->attributes.shrink_to_fit();
    for (const pugi::xml_node& child : xml.children()) {
        if (child.type() == pugi::node_element) {
            element->children.push_back(Convert(child, depth + 1));
        }
    }
    return element;
}

} // namespace

int Attribute::AsInt() const {
    return Checked(Strings::ParseInt(value), *this);
}

float Attribute::AsFloat() const {
    return static_cast<float>(Checked(Strings::ParseDouble(value), *this));
}

bool Attribute::AsBool() const {
    return AsChoice({"false", "true"}) == 1;
}

Color Attribute::AsColor() const {
    return Checked(Color::Parse(value), *this);
}

Vec2 Attribute::AsVec2() const {
    const std::vector<float> numbers = AsFloats();
    return {numbers.front(), numbers.back()};
}

std::vector<float> Attribute::AsFloats() const {
    std::vector<float> numbers;
    for (const std::string& piece : Strings::Split(value, ',')) {
        numbers.push_back(static_cast<float>(Checked(Strings::ParseDouble(piece), *this)));
    }
    return numbers;
}

int Attribute::AsChoice(std::initializer_list<std::string_view> words) const {
    std::optional<int> found;
    int index = 0;
    for (const std::string_view word : words) {
        if (word == value) {
            found = index;
        }
        ++index;
    }
    return Checked(found, *this);
}

std::shared_ptr<const Element> Element::Parse(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) {
        Fail("damaged XML: {}", result.description());
    }
    return Convert(document.document_element(), 0);
}

const Attribute* Element::Find(std::string_view name) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.name == name) {
            return &attribute;
        }
    }
    return nullptr;
}

std::string Element::Text(std::string_view name, std::string_view fallback) const {
    const Attribute* attribute = Find(name);
    return attribute != nullptr ? attribute->value : std::string(fallback);
}

int Element::Int(std::string_view name, int fallback) const {
    const Attribute* attribute = Find(name);
    return attribute != nullptr ? attribute->AsInt() : fallback;
}

float Element::Float(std::string_view name, float fallback) const {
    const Attribute* attribute = Find(name);
    return attribute != nullptr ? attribute->AsFloat() : fallback;
}

bool Element::Bool(std::string_view name, bool fallback) const {
    const Attribute* attribute = Find(name);
    return attribute != nullptr ? attribute->AsBool() : fallback;
}

Vec2 Element::Vector(std::string_view name, Vec2 fallback) const {
    const Attribute* attribute = Find(name);
    return attribute != nullptr ? attribute->AsVec2() : fallback;
}
