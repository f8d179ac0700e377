/*
 * Turns storage failures into tips for the player and keeps unprompted tips from repeating within
 * one start. One static record holds the current family, the texts told and the texts owed. Until
 * a start names a family, unprompted texts gather as owed; BeginStart then passes them on. The
 * guards run a write, log what it throws, and differ only in how they tell of a refused disk.
 */
#include "services/DataFolder.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "services/GameFamily.h"
#include "services/ServiceSettings.h"

#include <set>
#include <utility>

namespace DataFolder {
namespace {

/// The start that runs, and what it has told.
struct Start {
    /// None in the boot.
    const GameFamily* family = nullptr;
    std::set<std::string> told;
    /// What the boot met, for the first start to tell.
    std::set<std::string> owed;
};

Start& Running() {
    static Start start;
    return start;
}

/// Runs a write; when the disk refuses it, `tell` runs after the failure is logged.
void Guard(std::string_view label, const std::function<void()>& write,
           const std::function<void()>& tell) {
    try {
        write();
    } catch (const std::exception& error) {
        Log::Error("[{}] {}", label, error.what());
        // Either way the exception ends here and the caller goes on; one that the disk did not
        // cause is only logged.
        if (Files::IsUnwritable(error)) {
            tell();
        }
    }
}

} // namespace

namespace {

/// Whether the embedded service answered with that status.
bool IsOwnFailure(const HttpResponse& response, int status) {
    return response.IsFinished() && response.status == status &&
           !ServiceSettings::Instance().isShared;
}

} // namespace

bool IsUnwritable(const HttpResponse& response) {
    return IsOwnFailure(response, Http::INSUFFICIENT_STORAGE);
}

std::string TextFor(const std::exception& error, const std::string& otherwise) {
    return Files::IsUnwritable(error) ? UNWRITABLE : otherwise;
}

std::string TextFor(const HttpResponse& response, const std::string& otherwise) {
    if (IsUnwritable(response)) {
        return UNWRITABLE;
    }
    return IsOwnFailure(response, Http::SERVICE_UNAVAILABLE) ? DAMAGED : otherwise;
}

void BeginBoot() {
    Running() = {};
}

void BeginStart(const GameFamily& family) {
    Start& start = Running();
    start.family = &family;
    start.told.clear();
    // The family must be set by now, or TellUnprompted would put these texts back among the owed
    // ones.
    for (const std::string& text : std::exchange(start.owed, {})) {
        TellUnprompted(text);
    }
}

void TellUnprompted(const std::string& text) {
    Start& start = Running();
    if (start.family == nullptr) {
        start.owed.insert(text);
    } else if (start.told.insert(text).second) {
        // Reached only when the insert found the text new, so a second failure of the same cause
        // stays silent.
        start.family->ShowTips(text);
    }
}

void GuardUnprompted(std::string_view label, const std::function<void()>& write) {
    Guard(label, write, [] { TellUnprompted(); });
}

void GuardAnswer(std::string_view label, const GameFamily& family,
                 const std::function<void()>& write) {
    Guard(label, write, [&family] { family.ShowTips(UNWRITABLE); });
}

void GuardLeadingAnswer(std::string_view label, const GameFamily& family,
                        const std::function<void()>& write) {
    Guard(label, write, [&family] {
        family.ShowTips(UNWRITABLE);
        // Later unprompted failures with this text find it told and show nothing until the next
        // start.
        Running().told.insert(UNWRITABLE);
    });
}

} // namespace DataFolder
