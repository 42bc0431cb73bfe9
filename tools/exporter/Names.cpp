/*
 * Parses and expands the name patterns. expandRanges finds the last pair of braces, has parseRange
 * read it and calls itself on the text before it; text that is no range stays as it is. The number
 * it returns with a name can then be given to substituteNumber.
 */
#include "exporter/Names.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <sstream>

namespace quorvane::exporter {
namespace {

// No run can be longer than a document, so a byte holds either end.
std::optional<int> parseRangeEnd(std::string_view text) {
    std::uint8_t number = 0;
    // Empty text, a sign, trailing characters and values above 255 all fail, so "1..300" is no
    // range.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end()) {
        return std::nullopt;
    }
    return number;
}

} // namespace

std::vector<std::string> splitWords(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

bool isIdentifier(std::string_view text) {
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text.front())) != 0 &&
           std::ranges::all_of(text, [](unsigned char letter) { return std::isalnum(letter) != 0 || letter == '_'; });
}

std::optional<std::vector<int>> parseRange(std::string_view text) {
    const auto dots = text.find("..");
    if (dots == std::string_view::npos) {
        return std::nullopt;
    }
    const auto first = parseRangeEnd(text.substr(0, dots));
    const auto last = parseRangeEnd(text.substr(dots + 2));
    if (!first || !last) {
        return std::nullopt;
    }
    // Starting with the first number makes "5..5" a run of one, and the step's sign lets "4..1"
    // count down.
    std::vector numbers{*first};
    while (numbers.back() != *last) {
        numbers.push_back(numbers.back() + (*first < *last ? 1 : -1));
    }
    return numbers;
}

std::vector<NumberedName> expandRanges(const std::string& pattern) {
    const auto open = pattern.rfind('{');
    // Without an opening brace the search starts at npos and finds nothing, which ends the
    // recursion.
    const auto close = pattern.find('}', open);
    const auto numbers =
        close == std::string::npos ? std::nullopt : parseRange(pattern.substr(open + 1, close - open - 1));
    if (!numbers) {
        return {{pattern, std::nullopt}};
    }
    std::vector<NumberedName> names;
    // The recursive call is the outer loop, so a{1..2}b{3..4} gives a1b3, a1b4, a2b3, a2b4. The
    // number from the earlier range is dropped and the last one kept.
    for (const auto& start : expandRanges(pattern.substr(0, open))) {
        for (const int number : *numbers) {
            names.push_back({start.name + std::to_string(number) + pattern.substr(close + 1), number});
        }
    }
    return names;
}

std::string substituteNumber(std::string text, std::optional<int> number) {
    if (number) {
        // Digits never contain "#", so searching again from the same position moves on and ends.
        for (auto place = text.find('#'); place != std::string::npos; place = text.find('#', place)) {
            text.replace(place, 1, std::to_string(*number));
        }
    }
    return text;
}

} // namespace quorvane::exporter
