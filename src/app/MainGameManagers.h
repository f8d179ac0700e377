#pragma once

/// The order in which the main scene starts and stops its managers.
namespace Deepward::MainGameManagers {

/// Needs the tables and the save. A later manager may read what an earlier one has set up.
void InitAll();
/// Also right after a start that failed halfway. A manager that throws does not stop the others.
void DisposeAll();

} // namespace Deepward::MainGameManagers
