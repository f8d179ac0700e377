#pragma once

class Node;

/// Fills the cells that show one member of a team.
namespace Deepward::TeamCell {

/// A grid cell: any node that holds a "teamCom".
void Show(Node& cell, int heroId);
/// A row with the hero's picture, skill and figures.
void ShowSummary(Node& row, int heroId);
/// Lights up a "teamCom" or a "heroCom" for a moment.
void Flash(Node& unit);

} // namespace Deepward::TeamCell
