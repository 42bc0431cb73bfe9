// The small language of names in content files: blank-separated words, and numbered runs such as lock{4..1}.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::exporter {

std::vector<std::string> splitWords(const std::string& text);

bool isIdentifier(std::string_view text);

/// The numbers of "4..1" or "0..19" in that order, or nothing when the text is no range.
std::optional<std::vector<int>> parseRange(std::string_view text);

struct NumberedName {
    std::string name;
    /// The number that the name's last range took.
    std::optional<int> number;
};

/// Every name that a pattern stands for; the last range counts fastest.
std::vector<NumberedName> expandRanges(const std::string& pattern);

/// Puts the number, if there is one, in the place of every "#".
std::string substituteNumber(std::string text, std::optional<int> number);

} // namespace quorvane::exporter
