#pragma once

class Node;

/// The energy counter, which the city and the search map both show.
namespace Deepward::EnergyGauge {

/// Writes the energy held, and the wait for the next unit, on the button.
void Show(const Node& energyBtn);

} // namespace Deepward::EnergyGauge
