#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// UTF-8 texts and the text of numbers, the same in every locale.
namespace Strings {

/// Keeps empty pieces: "" gives one, "a," two.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
/// Only the ASCII letters change.
std::string Lower(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view piece);

/// None unless the whole text, blanks aside, is one number in range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// With at most 7 significant digits: 0.1F + 0.2F gives "0.3".
std::string FromFloat(float value);
/// The shortest text that reads back as the same number.
std::string FromDouble(double value);

/// A malformed byte becomes U+FFFD.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view characters);
/// In characters, not bytes.
int Length(std::string_view utf8);
std::string Left(std::string_view utf8, int characters);

} // namespace Strings
