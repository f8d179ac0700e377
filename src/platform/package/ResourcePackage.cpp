/*
 * Keeps three manifests: the built-in one, the active one that files are served from, and the
 * wanted one being prepared. UseBuiltIn comes first and UseCache after it; UpdateManifest then
 * sets the wanted version, Store fills the cache, and Activate makes the wanted version active.
 * Cached files are named by their digest, next to the saved manifest. The generation rises
 * whenever the active manifest is replaced.
 */
#include "platform/package/ResourcePackage.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/net/Http.h"

#include <set>

ResourcePackage& ResourcePackage::Default() {
    static ResourcePackage package;
    return package;
}

void ResourcePackage::UseBuiltIn(const std::string& folder) {
    const std::string path = Files::Inside(folder, Manifest::FILE_NAME);
    if (!Files::Exists(path)) {
        throw PackageError("there is no resource package in " + folder);
    }
    // Parsing comes before any change, so a bad manifest throws and leaves the package as it was.
    active_ = wanted_ = builtIn_ = Manifest::Parse(Files::Read(path));
    builtInFolder_ = folder;
    // The cache has to be set again with UseCache after each call. Dropping `update_` makes a
    // pending manifest reply go unheard.
    cacheFolder_.clear();
    update_.reset();
    ++generation_;
}

void ResourcePackage::UseCache(const std::string& folder) {
    cacheFolder_ = folder;
    // A version resumed or downloaded earlier has files in the former cache folder, so the package
    // first returns to the built-in one.
    if (active_.version != builtIn_.version) {
        active_ = builtIn_;
        ++generation_;
    }
    // A damaged cache is only logged, and the built-in version goes on being served.
    try {
        ResumeSavedVersion();
    } catch (const std::runtime_error& error) {
        Log::Warning("[Package] The cached version is not used: {}", error.what());
    }
    wanted_ = active_;
}

void ResourcePackage::ResumeSavedVersion() {
    const std::string path = CachePath(Manifest::FILE_NAME);
    if (!Files::Exists(path)) {
        return;
    }
    Manifest saved = Manifest::Parse(Files::Read(path));
    // If the built-in version was built at 200 and the saved one at 150, the saved one is passed
    // over. The check for missing files reads and hashes the cached ones, so one damaged file also
    // rules the version out.
    if (saved.built >= builtIn_.built && MissingFilesOf(saved).empty()) {
        active_ = std::move(saved);
        ++generation_;
    }
}

void ResourcePackage::SetHost(std::string url) {
    // "host//" becomes "host". For a text of slashes only, npos + 1 is 0 and everything is erased.
    url.erase(url.find_last_not_of('/') + 1);
    host_ = std::move(url);
}

std::optional<std::string> ResourcePackage::Find(const std::string& location) const {
    const auto found = active_.files.find(location);
    if (found == active_.files.end()) {
        return std::nullopt;
    }
    const PackageFile& file = found->second;
    // Built-in files lie under their location, cached ones under their digest.
    return IsShipped(file) ? Files::Inside(builtInFolder_, location) : CachePath(file.sha256);
}

void ResourcePackage::UpdateManifest(const std::string& version, double timeout, Completion done) {
    update_.reset();
    if (version == active_.version) {
        wanted_ = active_;
        done({});
    } else if (version == builtIn_.version) {
        // Going back to the built-in version needs no request, since its own text is at hand.
        done(Want(version, builtIn_.text));
    } else {
        FetchManifest(version, timeout, std::move(done));
    }
}

void ResourcePackage::FetchManifest(const std::string& version, double timeout, Completion done) {
    // The package holds the only lasting reference to the completion and the request a weak one.
    // Replacing or resetting `update_` therefore cancels the reply, and `this` is not used unless
    // the lock succeeds.
    update_ = std::make_shared<Completion>(std::move(done));
    Http::Send({.url = host_ + "/" + Manifest::FILE_NAME, .timeout = timeout},
               [this, version, update = std::weak_ptr(update_)](const HttpResponse& response) {
                   if (const auto finish = update.lock()) {
                       // Cleared before the call, because the completion may start another update,
                       // which a later reset would drop. `finish` keeps the function alive
                       // meanwhile.
                       update_.reset();
                       (*finish)(response.IsSuccess() ? Want(version, response.body)
                                                      : Failure{"cannot fetch the manifest: " +
                                                                response.FailureText()});
                   }
               });
}

ResourcePackage::Failure ResourcePackage::Want(const std::string& version,
                                               const std::string& manifestText) {
    try {
        const Manifest offered = Manifest::Parse(manifestText);
        // The manifest's URL does not depend on the version, so the reply may describe a different
        // one.
        if (offered.version != version) {
            return {fmt::format("the host offers version {}, not {}", offered.version, version)};
        }
        wanted_ = offered.built < builtIn_.built ? builtIn_ : offered;
        // With every file at hand the version becomes active at once; otherwise it stays wanted
        // until the files are stored and Activate is called.
        if (MissingFiles().empty()) {
            Activate();
        }
        return {};
    } catch (const std::runtime_error& error) {
        return {error.what(), Files::IsUnwritable(error)};
    }
}

std::vector<PackageFile> ResourcePackage::MissingFiles() const {
    return MissingFilesOf(wanted_);
}

void ResourcePackage::Store(const PackageFile& file, const std::string& bytes) {
    // Checked before writing, so bytes that do not match never reach the cache under that name.
    if (!file.Matches(bytes)) {
        throw PackageError("the size or digest is wrong");
    }
    Files::Write(CachePath(file.sha256), bytes);
}

void ResourcePackage::Activate() {
    if (wanted_.version == active_.version) {
        return;
    }
    if (!MissingFiles().empty()) {
        throw PackageError("version " + wanted_.version + " is not complete");
    }
    // For the built-in version the saved manifest is removed, so that the next start resumes
    // nothing. The disk is changed before `active_`, so if writing throws, the old version is
    // still served.
    if (wanted_.version == builtIn_.version) {
        Files::Remove(CachePath(Manifest::FILE_NAME));
    } else {
        Files::Write(CachePath(Manifest::FILE_NAME), wanted_.text);
    }
    active_ = wanted_;
    ++generation_;
}

void ResourcePackage::ClearUnusedCacheFiles() {
    std::set<std::string> used = {Manifest::FILE_NAME};
    // The wanted version's files are kept too, so a partly finished download loses nothing.
    for (const Manifest* manifest : {&active_, &wanted_}) {
        for (const auto& [location, file] : manifest->files) {
            if (!IsShipped(file)) {
                used.insert(file.sha256);
            }
        }
    }
    for (const std::string& name : Files::List(cacheFolder_)) {
        if (!used.contains(name)) {
            Files::Remove(CachePath(name));
        }
    }
}

// Location and digest must both agree: the same bytes under another location do not count, because
// Find looks in the built-in folder by location.
bool ResourcePackage::IsShipped(const PackageFile& file) const {
    const auto shipped = builtIn_.files.find(file.location);
    return shipped != builtIn_.files.end() && shipped->second.sha256 == file.sha256;
}

// Reads and hashes the whole file, so a truncated one counts as missing and is fetched again.
bool ResourcePackage::IsCached(const PackageFile& file) const {
    const std::string path = CachePath(file.sha256);
    return Files::Exists(path) && file.Matches(Files::Read(path));
}

std::vector<PackageFile> ResourcePackage::MissingFilesOf(const Manifest& manifest) const {
    std::vector<PackageFile> missing;
    for (const auto& [location, file] : manifest.files) {
        // The built-in check comes first, so a manifest with only shipped files needs no cache
        // folder, without which IsCached would throw.
        if (!IsShipped(file) && !IsCached(file)) {
            missing.push_back(file);
        }
    }
    return missing;
}

std::string ResourcePackage::CachePath(const std::string& name) const {
    if (cacheFolder_.empty()) {
        throw PackageError("the package has no cache folder");
    }
    return Files::Inside(cacheFolder_, name);
}
