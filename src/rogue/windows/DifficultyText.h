/*
 * Wraps text in a colour tag, with the colour and the name taken from the difficulty table;
 * ColouredName passes the name through Coloured.
 */
#pragma once

#include "config/DBManager.h"
#include "config/RogueDiffcultDBManager.h"

namespace Deepward::DifficultyText {

/// The text in the difficulty's colour.
inline std::string Coloured(int difficulty, const std::string& text) {
    return "<color=#" + DB().RogueDiffcultDB->GetColor(difficulty) + ">" + text + "</color>";
}

inline std::string ColouredName(int difficulty) {
    return Coloured(difficulty, DB().RogueDiffcultDB->GetDiffcultName(difficulty));
}

} // namespace Deepward::DifficultyText
