#pragma once

#include <string>

class Node;

/// Fills a row of a hero list: any node that holds a "heroCom".
namespace Deepward::HeroCell {

/// That of the hero's first extra skill.
std::string ExtraSkillName(int heroId);
/// The hero's picture, class, stars, skills and figures.
void Show(Node& row, int heroId);
/// A row without units is hidden.
void ShowCount(Node& row, int count);

} // namespace Deepward::HeroCell
