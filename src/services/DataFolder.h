#pragma once

#include "platform/net/Http.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

class GameFamily;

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

/// The boot and the terms after it have no tips that stay: what they cannot write is told as the
/// menu's start begins.
void BeginBoot();
/// The menu, a tower game and the main game each begin a start here, before they ask for
/// anything. Its tip goes to that family.
void BeginStart(const GameFamily& family);

/// For what the game writes or asks for by itself, not at the player's asking: the boot's version,
/// the accepted terms (whose scene leaves at once), the configuration and the login file that it
/// rewrites, the free-gem check. Tells the player that the data folder cannot be written, or
/// another cause of the player's own (`text`, as TextFor gives it); since all of one start meets
/// one disk and one service folder, the failures of one cause share one tip, that of the first.
void TellUnprompted(const std::string& text = UNWRITABLE);
/// Runs such a write. Its failure is logged under `label`, as by Log::Guard, and the disk's is told
/// as above.
void GuardUnprompted(std::string_view label, const std::function<void()>& write);
/// Runs a write that the player asked for, whose failure must not stop what follows: it is logged,
/// and the disk's is told through `family` in a tip of its own.
void GuardAnswer(std::string_view label, const GameFamily& family,
                 const std::function<void()>& write);
/// The same, for an answer that the game's own writes of the same file follow at once (the
/// account deletion's login file, which the configuration that it asks for next writes again):
/// they share its tip, as does anything else of the start that meets the disk after it.
void GuardLeadingAnswer(std::string_view label, const GameFamily& family,
                        const std::function<void()>& write);

} // namespace DataFolder
