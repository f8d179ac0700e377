#pragma once

#include "platform/package/Manifest.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The one set of files that the games load from: those built in, overlaid by a newer version
/// downloaded into a cache. A new version takes over only once all of its files are at hand.
class ResourcePackage {
public:
    /// What went wrong with an update; nothing when the text is empty.
    struct Failure {
        std::string text;
        /// The disk would not take the files: it is full, or the folder is closed to writing.
        bool unwritable = false;
    };
    using Completion = std::function<void(const Failure& failure)>;

    static constexpr double DEFAULT_TIMEOUT = 60;

    /// The package behind `Assets`.
    static ResourcePackage& Default();

    /// Starts afresh from the files in `folder`. Throws PackageError without a sound manifest.
    void UseBuiltIn(const std::string& folder);

    /// Keeps downloads in `folder`, which must hold nothing else, and resumes the version saved
    /// there if it is complete and no older than the built-in one.
    void UseCache(const std::string& folder);

    /// The base URL under which a server offers "manifest.json" and every location.
    void SetHost(std::string url);
    const std::string& Host() const { return host_; }

    /// The version whose files are being served.
    const std::string& Version() const { return active_.version; }
    const Manifest& ActiveManifest() const { return active_; }
    unsigned Generation() const { return generation_; }
    const std::string& BuiltInFolder() const { return builtInFolder_; }

    /// The file that holds a location of the active version, if there is one.
    std::optional<std::string> Find(const std::string& location) const;

    /// Turns to `version`, asking the host for its manifest unless it is known here, in which case
    /// `done` is called before this returns. A version older than the built-in one is passed over
    /// in favour of that. `done` is dropped if another update starts first.
    void UpdateManifest(const std::string& version, double timeout, Completion done);

    /// The files of the wanted version that are neither built in nor cached.
    std::vector<PackageFile> MissingFiles() const;

    /// Caches a downloaded file. Throws PackageError when its size or digest is wrong.
    void Store(const PackageFile& file, const std::string& bytes);

    /// Makes the wanted version the active one and saves that. Throws when files are missing.
    void Activate();

    /// Deletes the cached files that neither the active nor the wanted version uses.
    void ClearUnusedCacheFiles();

private:
    void FetchManifest(const std::string& version, double timeout, Completion done);
    Failure Want(const std::string& version, const std::string& manifestText);
    void ResumeSavedVersion();
    bool IsShipped(const PackageFile& file) const;
    std::vector<PackageFile> MissingFilesOf(const Manifest& manifest) const;
    bool IsCached(const PackageFile& file) const;
    std::string CachePath(const std::string& name) const;

    std::string builtInFolder_;
    std::string cacheFolder_;
    std::string host_;
    Manifest builtIn_;
    Manifest active_;
    Manifest wanted_;
    unsigned generation_ = 0;
    std::shared_ptr<Completion> update_;
};
