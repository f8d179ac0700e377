/*
 * Turns the addresses that games use into files and bytes, looking through a list of mounted
 * packages. An address passes through ExpandRoot and Locate to become a location, HolderOf picks
 * the first package whose active manifest lists it, and that package gives the path on disk. The
 * package list is shared, unlocked state, so lookups belong on one thread; only the function that
 * Reader returns may run elsewhere.
 */
#include "platform/package/Assets.h"

#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/package/ResourcePackage.h"

#include <algorithm>

namespace Assets {
namespace {

/// The game's package, then those that add files to it.
std::vector<ResourcePackage*>& Packages() {
    static std::vector<ResourcePackage*> packages = {&ResourcePackage::Default()};
    return packages;
}

// The package is registered only after its manifest has loaded, so a bad folder throws and leaves
// the list as it was. `added` owns it for good, which keeps the raw pointer in Packages() valid.
void AddPackage(const std::string& folder) {
    static std::vector<std::unique_ptr<ResourcePackage>> added;
    auto package = std::make_unique<ResourcePackage>();
    package->UseBuiltIn(folder);
    Packages().push_back(package.get());
    added.push_back(std::move(package));
}

// With the root "res/" standing for "Assets/Res/", "res/a.png" becomes "Assets/Res/a.png". The
// first match wins, in package order, and an address that matches no root is returned unchanged.
std::string ExpandRoot(std::string_view address) {
    for (const ResourcePackage* package : Packages()) {
        for (const auto& [beginning, location] : package->ActiveManifest().roots) {
            if (address.starts_with(beginning)) {
                return location + std::string(address.substr(beginning.size()));
            }
        }
    }
    return std::string(address);
}

// Earlier packages win, so an added package cannot replace a file of the game's own.
const ResourcePackage* HolderOf(const std::string& location) {
    const auto found = std::ranges::find_if(Packages(), [&](const ResourcePackage* package) {
        return package->ActiveManifest().files.contains(location);
    });
    return found == Packages().end() ? nullptr : *found;
}

} // namespace

void UseBuiltIn(const std::string& folder) {
    for (ResourcePackage* package : Packages()) {
        // Mounting a folder again reloads its package in place instead of adding a second one.
        if (package->BuiltInFolder().empty() || package->BuiltInFolder() == folder) {
            package->UseBuiltIn(folder);
            return;
        }
    }
    AddPackage(folder);
}

std::string Locate(std::string_view address, std::string_view defaultExtension) {
    std::string location = ExpandRoot(address);
    // A frame is a file in a folder named after its sheet: "res/Hero#down0" ends in "Hero/down0"
    // before any extension is added.
    std::ranges::replace(location, '#', '/');
    if (!location.ends_with(defaultExtension) && !HolderOf(location)) {
        location += defaultExtension;
    }
    return location;
}

bool Exists(std::string_view address) {
    return HolderOf(Locate(address)) != nullptr;
}

std::string FilePath(std::string_view address) {
    const std::string location = Locate(address);
    const ResourcePackage* package = HolderOf(location);
    if (!package) {
        throw PackageError("the package has no file \"" + location + "\"");
    }
    std::string path = package->Find(location).value();
    // The caller may open it with a reader of its own, which knows nothing of pending renames.
    Files::Settle(path);
    return path;
}

std::string Read(std::string_view address) {
    return Reader(address)();
}

std::function<std::string()> Reader(std::string_view address) {
    // The path is captured by value, so the later call touches no package.
    return [path = FilePath(address)] {
        try {
            return Files::Read(path);
        } catch (const Files::Error& error) {
            throw PackageError(error.what());
        }
    };
}

std::vector<std::string> SheetFrames(std::string_view address) {
    const std::string index = Locate(address, ".sheet");
    // An address that names some other existing file keeps its own extension and is no sheet.
    if (!index.ends_with(".sheet") || !Exists(index)) {
        return {};
    }
    std::vector<std::string> frames = Strings::Split(Read(index), '\n');
    std::erase(frames, "");
    return frames;
}

unsigned Generation() {
    // Counters only rise and a new package starts with at least one, so a change in any package
    // changes the sum.
    unsigned generation = 0;
    for (const ResourcePackage* package : Packages()) {
        generation += package->Generation();
    }
    return generation;
}

} // namespace Assets
