#include "services/KeptStamps.h"

#include "platform/base/Device.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/net/StampWindow.h"
#include "services/DataFolder.h"
#include "services/ServiceSettings.h"
#include "services/StampFile.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

/// The service holds a request that it took for a span of its monotonic clock, and takes it
/// within a time-out of its leaving.
constexpr double MEMORY_SECONDS = STAMP_HOLD_SECONDS + ServiceSettings::TIMEOUT;
/// The game sends a request or two a second; thirty a second for as long would not fill it.
constexpr std::size_t CAPACITY = 1 << 16;
/// So that a stamp is still within the window when its request arrives a time-out late.
constexpr std::int64_t REACH_SECONDS =
    MAX_STAMP_WINDOW_SECONDS - static_cast<std::int64_t>(ServiceSettings::TIMEOUT);
/// The file is written anew, with only the stamps still remembered, once it holds twice as many
/// as those, and at least this many: seldom, and the file stays small.
constexpr std::size_t LEAST_LINES_TO_REWRITE = 1024;

} // namespace

KeptStamps::KeptStamps() : sent_(MEMORY_SECONDS, CAPACITY, REACH_SECONDS) {}

SentStamps::Given KeptStamps::Take(std::uint64_t likeness, std::int64_t now, double monotonic) {
    if (!isRestored_) {
        Restore(now, monotonic);
    }
    const SentStamps::Given given = sent_.Take(likeness, now, monotonic);
    if (given.stamp && !path_.empty()) {
        Keep({.likeness = likeness, .second = *given.stamp, .givenAt = now, .at = monotonic},
             monotonic);
    }
    return given;
}

void KeptStamps::Restore(std::int64_t now, double monotonic) {
    isRestored_ = true;
    if (!ServiceSettings::Instance().isShared) {
        return;
    }
    const std::string path = Device::DataDir() + "/" + FILE_NAME;
    try {
        if (!Files::Exists(path)) {
            path_ = path;
            return;
        }
        const StampFile::Contents contents = StampFile::Read(Files::Read(path));
        if (!contents.isKnown) {
            Log::Warning("[Stamps] {} is not a file of stamps that this version reads; it is "
                         "written anew",
                         path);
        } else if (contents.damagedLines > 0) {
            Log::Warning("[Stamps] {}: lines damaged, passed over: {}", path,
                         contents.damagedLines);
        }
        sent_.Restore(contents.sent, now, monotonic);
        path_ = path;
    } catch (const std::exception& error) {
        // Written anew, it would lose what it holds.
        Log::Warning("[Stamps] only memory keeps the stamps given: {}", error.what());
    }
}

void KeptStamps::Keep(const SentStamps::Sent& sent, double monotonic) {
    if (linesInFile_ >= std::max(2 * sent_.Size(), LEAST_LINES_TO_REWRITE)) {
        isBehind_ = true;
    }
    DataFolder::GuardUnprompted("Stamps", [&] {
        if (std::exchange(isBehind_, true)) {
            std::vector<SentStamps::Sent> remembered = sent_.Remembered(monotonic);
            // The new one is added as any other, once the file holds the rest.
            remembered.pop_back();
            Files::Write(path_, StampFile::Text(remembered));
            linesInFile_ = remembered.size();
        }
        // Waits for the file written above to take its place.
        Files::Append(path_, StampFile::Line(sent));
        ++linesInFile_;
        isBehind_ = false;
    });
}
