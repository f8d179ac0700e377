#pragma once

#include <exception>
#include <fmt/core.h>
#include <string>
#include <string_view>
#include <vector>

/// The application's log. Safe to use from any thread.
namespace Log {

enum class Level { Info, Warning, Error, Off };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Info, fmt::vformat(text, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Warning, fmt::vformat(text, fmt::make_format_args(args...)));
}
/// For faults of the program or its data. Playthroughs and tests fail on any of these.
template <class... Args>
void Error(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Error, fmt::vformat(text, fmt::make_format_args(args...)));
}

/// Runs a function; what it throws is logged as an error under the given label.
template <class Function>
void Guard(std::string_view label, Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Error("[{}] {}", label, error.what());
    }
}

/// The least level that reaches standard error: Warning, unless DEEPWARD_VERBOSE is set.
void SetConsoleLevel(Level level);
/// Also writes every line to a file of bounded size; an empty path stops that.
void SetFile(const std::string& path);

/// Collects the lines of a level or above that are logged while it exists.
class Recorder {
public:
    explicit Recorder(Level least = Level::Error);
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder();

    /// The lines since the last call.
    std::vector<std::string> Take();

private:
    friend void Write(Level, std::string_view);

    Level least_;
    std::vector<std::string> lines_;
};

} // namespace Log
