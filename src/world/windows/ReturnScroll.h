#pragma once

#include <string>

namespace Deepward {

class FUI;

/// Going home by a scroll from the warehouse.
namespace ReturnScroll {

int Count();
std::string Question();
/// Spends one and closes the window that asked, or says that there is none.
void Use(FUI& dialog);

} // namespace ReturnScroll
} // namespace Deepward
