/*
 * Keeps the parsed packages in one map by name and resolves addresses against it. Add fills the
 * map; a lookup first replaces an alias by its target, then splits the address into package and
 * component. Both ways of creating a node go through FindComponent, so an address without a
 * component gives null instead of throwing.
 */
#include "platform/ui/UIPackage.h"

#include "platform/base/Error.h"
#include "platform/engine/Element.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"

#include <map>

namespace UIPackage {
namespace {

constexpr std::string_view SCHEME = "ui://";

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct Package {
    ByName<std::shared_ptr<const Element>> components;
    ByName<std::string> aliases;
};

ByName<Package> packages;

// Resolves one step only: the target is not looked up as an alias again. If two packages declare
// the same alias, the first by name wins. The result may point into the map, so it must not
// outlive that package's entry.
std::string_view WithoutAlias(std::string_view url) {
    for (const auto& [name, package] : packages) {
        if (const auto alias = package.aliases.find(url); alias != package.aliases.end()) {
            return alias->second;
        }
    }
    return url;
}

} // namespace

bool IsAddress(std::string_view url) {
    return url.starts_with(SCHEME);
}

std::string Add(std::string_view bytes) {
    const std::shared_ptr<const Element> root = Element::Parse(bytes);
    const std::string name = root->Text("name");
    // Checked before the map is touched, so a rejected description leaves the loaded packages as
    // they were.
    if (root->tag != "package" || name.empty()) {
        Fail("this is no UI package");
    }
    Package package;
    for (const auto& child : root->children) {
        if (child->tag == "alias") {
            package.aliases[std::string(SCHEME) + child->Text("id")] = child->Text("to");
        } else {
            package.components[child->Text("name")] = child;
        }
    }
    // A package of the same name is replaced whole. Elements handed out earlier live on through
    // their shared pointers.
    packages[name] = std::move(package);
    return name;
}

bool Exists(std::string_view package) {
    return packages.contains(package);
}

void Remove(std::string_view package) {
    packages.erase(std::string(package));
}

std::vector<std::string> ComponentNames(std::string_view package) {
    std::vector<std::string> names;
    // Throws if the package is not loaded, so ask Exists first when in doubt.
    for (const auto& [name, element] : packages.at(std::string(package)).components) {
        names.push_back(name);
    }
    return names;
}

std::shared_ptr<const Element> FindComponent(std::string_view url) {
    url = WithoutAlias(url);
    const std::size_t slash = url.find('/', SCHEME.size());
    if (!IsAddress(url) || slash == std::string_view::npos) {
        return nullptr;
    }
    const auto package = packages.find(url.substr(SCHEME.size(), slash - SCHEME.size()));
    if (package == packages.end()) {
        return nullptr;
    }
    const auto component = package->second.components.find(url.substr(slash + 1));
    return component != package->second.components.end() ? component->second : nullptr;
}

Sprite FindPicture(std::string_view url) {
    return Sprite::Load(WithoutAlias(url));
}

Handle<Node> CreateObjectFromUrl(std::string_view url, Handle<Node> parent) {
    const std::shared_ptr<const Element> element = FindComponent(url);
    if (!element) {
        return nullptr;
    }
    return Templates::Instantiate(element, parent ? *parent : Stage::Backstage());
}

Handle<Node> CreateObject(std::string_view package, std::string_view name, Handle<Node> parent) {
    return CreateObjectFromUrl(fmt::format("{}{}/{}", SCHEME, package, name), std::move(parent));
}

} // namespace UIPackage
