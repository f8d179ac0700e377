#pragma once

#include <string_view>

/// The four modes of the 50-floor tower.
enum class Ashgrove_Mode { Classic, Easy, Ancient, Difficult };

/// The mode that a save or the story calls by this name; an unknown name plays as classic.
constexpr Ashgrove_Mode ModeNamed(std::string_view name) {
    using enum Ashgrove_Mode;
    return name == "easy"        ? Easy
           : name == "ancient"   ? Ancient
           : name == "difficult" ? Difficult
                                 : Classic;
}

/// "difficult" is played in the ancient tower too, with its floors, gold and notes.
constexpr bool IsAncient(Ashgrove_Mode mode) {
    return mode == Ashgrove_Mode::Ancient || mode == Ashgrove_Mode::Difficult;
}
