// Cutting texts apart and reading numbers from them, whatever the locale.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace quorvane {

/// Keeps empty pieces, so there is always one piece more than there are separators.
std::vector<std::string_view> split(std::string_view text, char separator);

std::string_view trim(std::string_view text);

/// A whole text as a decimal or "0x" number. A blank text is 0.
std::optional<double> parseNumber(std::string_view text);

} // namespace quorvane
