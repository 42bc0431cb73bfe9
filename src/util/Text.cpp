/*
 * Splits, trims and parses text without copying it. The pieces and trimmed texts are views, valid
 * only as long as the caller's characters are.
 */
#include "util/Text.h"

#include <charconv>
#include <cmath>

namespace quorvane {

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is added even when empty: "a,,b" gives "a", "" and "b", and
    // an empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::optional<double> parseNumber(std::string_view text) {
    text = trim(text);
    if (text.empty()) {
        return 0;
    }
    auto format = std::chars_format::general;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        // std::from_chars takes no such prefix in hex format, so it is cut off first: "0x1F" gives
        // 31.
        text.remove_prefix(2);
        format = std::chars_format::hex;
    } else if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, format);
    // A leftover, such as the "px" of "12px", rejects the whole text. The last test is for "inf"
    // and "nan", which std::from_chars accepts.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

} // namespace quorvane
