#pragma once

#include "platform/net/Http.h"

#include <stdexcept>
#include <string>

/// How the player learns that the data folder cannot be written, whether the game found it so or
/// the service that it runs itself.
namespace DataFolder {

/// That the disk is full or the folder closed to writing.
constexpr const char* UNWRITABLE = "无法保存数据，请检查磁盘空间和文件夹权限";

/// Whether the request failed because the embedded service cannot write the data folder, which
/// is the player's own disk. A shared service's disk is its operator's: its failure is the
/// service's.
bool IsUnwritable(const HttpResponse& response);

/// What the player is told of a failure: that the data folder cannot be written when that was
/// its cause, else `otherwise`.
std::string TextFor(const std::exception& error, const std::string& otherwise);
std::string TextFor(const HttpResponse& response, const std::string& otherwise);

} // namespace DataFolder
