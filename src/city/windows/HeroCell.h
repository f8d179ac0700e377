#pragma once

class Node;

/// Fills a row of a hero list: any node that holds a "heroCom".
namespace Deepward::HeroCell {

/// The hero's picture, class, stars, skills and figures.
void Show(Node& row, int heroId);
/// A row without units is hidden.
void ShowCount(Node& row, int count);

} // namespace Deepward::HeroCell
