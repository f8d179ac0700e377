#pragma once

#include "platform/net/Http.h"

#include <stdexcept>
#include <string>

/// How the player learns that the data folder cannot be written, or that what the service that
/// the game runs itself keeps there is damaged, whether the game found it so or that service.
namespace DataFolder {

/// That the disk is full or the folder closed to writing.
constexpr const char* UNWRITABLE = "无法保存数据，请检查磁盘空间和文件夹权限";
/// That the file of accounts and gems holds other bytes, and is left as it is.
constexpr const char* DAMAGED = "账号数据已损坏，无法读取";

/// Whether the request failed because the embedded service cannot write the data folder, which
/// is the player's own disk. A shared service's disk is its operator's: its failure is the
/// service's.
bool IsUnwritable(const HttpResponse& response);

/// What the player is told of a failure: that the data folder cannot be written, or the embedded
/// service's file is damaged, when that was its cause, else `otherwise`.
std::string TextFor(const std::exception& error, const std::string& otherwise);
std::string TextFor(const HttpResponse& response, const std::string& otherwise);

} // namespace DataFolder
