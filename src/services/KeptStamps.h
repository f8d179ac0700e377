#pragma once

#include "platform/base/SingletonTemplate.h"
#include "services/SentStamps.h"

#include <cstddef>
#include <cstdint>
#include <string>

/// The stamps that the game gives to the requests that the service takes once (SentStamps), kept
/// in the data folder too beside a shared service, so that a game started again, its clock maybe
/// set back, gives no request the stamp of one that the service still holds: the service would
/// refuse it as a copy. The embedded service starts and ends with the game, and holds nothing of
/// an earlier run. A folder that takes no writes leaves the stamps to memory alone until it takes
/// them again, which is told as the game's own writes are (DataFolder). For the main thread only.
class KeptStamps : public SingletonTemplate<KeptStamps> {
public:
    /// Beside the other files of the data folder.
    static constexpr const char* FILE_NAME = "sent-stamps";

    KeptStamps();

    /// As SentStamps::Take. A stamp given is in the file before this returns, so before its
    /// request can leave: a game that ends at any moment has kept every stamp that went out.
    SentStamps::Given Take(std::uint64_t likeness, std::int64_t now, double monotonic);

private:
    /// What an earlier run kept, read as the first stamp is asked for.
    void Restore(std::int64_t now, double monotonic);
    void Keep(const SentStamps::Sent& sent, double monotonic);

    SentStamps sent_;
    /// Empty while only memory keeps them.
    std::string path_;
    bool isRestored_ = false;
    /// Whether the file may lack some of what memory holds, and is to be written anew.
    bool isBehind_ = true;
    /// The stamps in the file.
    std::size_t linesInFile_ = 0;
};
