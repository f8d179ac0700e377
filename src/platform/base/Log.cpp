/*
 * Sends each line to three kinds of target: standard error, an optional file and the recorders
 * alive at the time. They share one state behind one mutex, which Write holds while it goes
 * through them. The console and each recorder have a threshold of their own, while the file has
 * none here. Recorders enter and leave the shared list in their constructor and destructor.
 */
#include "platform/base/Log.h"

#include <cstdlib>
#include <mutex>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <utility>

namespace Log {
namespace {

// The sink keeps one rotated file beside the current one, so the log takes about twice this on
// disk.
constexpr std::size_t MAX_FILE_BYTES = 1 << 20;

// The sinks are the single-threaded kind and lock nothing themselves, so they may be used only
// with the mutex held.
struct State {
    std::mutex mutex;
    Level consoleLevel = std::getenv("DEEPWARD_VERBOSE") != nullptr ? Level::Info : Level::Warning;
    spdlog::logger console{"", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::unique_ptr<spdlog::logger> file;
    std::vector<Recorder*> recorders;
};

State& GetState() {
    // Never freed: destructors of statics still log.
    static State& state = *new State;
    return state;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    switch (level) {
    case Level::Info:
        return spdlog::level::info;
    case Level::Warning:
        return spdlog::level::warn;
    default:
        return spdlog::level::err;
    }
}

} // namespace

void Write(Level level, std::string_view line) {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    if (level >= state.consoleLevel) {
        state.console.log(ToSpdlog(level), line);
    }
    if (state.file) {
        state.file->log(ToSpdlog(level), line);
    }
    for (Recorder* recorder : state.recorders) {
        if (level >= recorder->least_) {
            recorder->lines_.emplace_back(line);
        }
    }
}

void SetConsoleLevel(Level level) {
    const std::lock_guard lock(GetState().mutex);
    GetState().consoleLevel = level;
}

void SetFile(const std::string& path) {
    std::unique_ptr<spdlog::logger> file;
    try {
        if (!path.empty()) {
            file = std::make_unique<spdlog::logger>(
                "",
                std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, MAX_FILE_BYTES, 1));
            // Less severe lines may stay in the buffer for a while; a warning or an error pushes
            // them out with it.
            file->flush_on(spdlog::level::warn);
        }
    } catch (const spdlog::spdlog_ex& error) {
        // Warning ends in Write, which takes the mutex. It is not recursive, so the lock below
        // must come after this. The file stays null here, which ends logging to the earlier file
        // as well.
        Warning("[Log] {}", error.what());
    }
    const std::lock_guard lock(GetState().mutex);
    GetState().file = std::move(file);
}

Recorder::Recorder(Level least) : least_(least) {
    const std::lock_guard lock(GetState().mutex);
    GetState().recorders.push_back(this);
}

Recorder::~Recorder() {
    const std::lock_guard lock(GetState().mutex);
    std::erase(GetState().recorders, this);
}

std::vector<std::string> Recorder::Take() {
    const std::lock_guard lock(GetState().mutex);
    // Write may append from another thread, so the lines are swapped out under the same lock.
    return std::exchange(lines_, {});
}

} // namespace Log
