#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Reads the files of the resource package. An address is a full location ("Assets/Res/a.png"), a
/// content path ("res/a.png"), a sheet's frame ("res/Hero#down0") or "ui://Package/name".
namespace Assets {

/// Mounts a built package. The first is the game's own; later ones, such as the tests' content,
/// only add files. Throws PackageError when the folder has no sound manifest.
void UseBuiltIn(const std::string& folder);

/// The location of an address, whether or not a file is there. `defaultExtension` (".png") is
/// appended unless the address already names a file or ends in it.
std::string Locate(std::string_view address, std::string_view defaultExtension = {});

bool Exists(std::string_view address);

/// The file's bytes. Throws PackageError when it is missing.
std::string Read(std::string_view address);

/// Reads the file's bytes when called, on any thread: the file is found now, among the packages
/// that only this thread may touch, and read then. Throws PackageError now when it is missing,
/// and when called if it cannot be read.
std::function<std::string()> Reader(std::string_view address);

/// The file on disk, for libraries that stream. Throws PackageError when it is missing.
std::string FilePath(std::string_view address);

/// The frame names of the sheet "res/Hero", in order; none when there is no such sheet.
std::vector<std::string> SheetFrames(std::string_view address);

/// Changes whenever an address may have come to mean other bytes, so that caches can empty.
unsigned Generation();

} // namespace Assets
