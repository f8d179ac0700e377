#pragma once

#include "platform/base/DateTime.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Whole files. Every failure is a Files::Error, and leaves what was on disk as it was.
///
/// A write puts its bytes beside the file at once and leaves the rename that replaces the file to
/// a thread of its own, since that rename can wait for the disk. Every later operation on the
/// path waits for it, so the program always sees its own writes. Should the rename fail, the
/// next Read, Write, Copy or ModifiedTime of that path throws why.
namespace Files {

struct Error : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The mark of a failure whose cause is the disk, which would not take a write: it is full, or
/// the folder is closed to writing. Any exception may bear it, so that whoever tells the player
/// can name the disk, whichever layers the failure came through.
struct Unwritable {
    virtual ~Unwritable() = default;
};

/// Whether the failure bears that mark.
bool IsUnwritable(const std::exception& error);

/// A write, a new folder, a removal or a rename that the disk refused.
struct UnwritableError : Error, Unwritable {
    using Error::Error;
};

bool Exists(const std::string& path);
std::string Read(const std::string& path);
/// Replaces the file atomically, making its folder first. Only the user may read it. Throws at
/// once when the bytes cannot be written, as on a full disk or in a folder closed to writing.
void Write(const std::string& path, std::string_view bytes);
/// Adds the bytes at the end of the file, making it, only the user's, and its folder when
/// missing. Unlike Write, it is done when it returns: whoever reads the file next, this program
/// or one started after it has ended, finds them. A write of the file still under way is waited
/// for first. When it throws, the file may end in a part of the bytes.
void Append(const std::string& path, std::string_view bytes);
/// Replaces `to` atomically.
void Copy(const std::string& from, const std::string& to);
/// Removes a file, or a folder with all in it; a missing one is no error.
void Remove(const std::string& path);
void MakeFolder(const std::string& path);
/// Makes the folder as MakeFolder does, and takes away what group and others may do in it. The
/// narrowing is a care, not a condition: a disk that keeps no modes or refuses to change them (a
/// FAT stick, a share, a read-only disk) leaves the folder as it shows it, and that is logged
/// as a warning, once for each folder.
void MakePrivateFolder(const std::string& path);
/// The names in a folder, sorted; none when it is missing.
std::vector<std::string> List(const std::string& folder);
/// When the file was last written, by the application's Clock.
DateTime ModifiedTime(const std::string& path);

/// Waits until every written file is in its place, as anyone outside the program sees it. A
/// rename that failed and that no operation has claimed yet is logged.
void Settle();
/// Waits until the file is in its place: for a path handed to a reader of another library.
void Settle(const std::string& path);

/// Whether a path from outside is relative and cannot lead out of the folder it is joined to.
bool StaysInside(std::string_view relativePath);
/// `folder`/`relativePath`; throws unless the path stays inside.
std::string Inside(const std::string& folder, std::string_view relativePath);

} // namespace Files
