#pragma once

#include <string>
#include <string_view>

/// Turns the picture names that tables hold into addresses.
namespace Deepward {

std::string IconUrl(std::string_view name);
/// The default icon when the name is empty.
std::string IconUrlOrDefault(std::string_view name);
std::string SecondStyleIconUrlOrDefault(std::string_view name);
std::string CityPictureUrl(std::string_view name);
/// The address on the resource server; the default portrait when the name is empty.
std::string PortraitUrl(std::string_view name);

} // namespace Deepward
