// The debug log: plain lines of text, for developers.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace quorvane {

/// Hands one line to the device, or to standard error when no runtime exists. For the game thread only.
void writeLogLine(const std::string& line);

/// Writes texts and integers as one line, joined by blanks.
template <typename... Parts>
void debugLog(const Parts&... parts) {
    std::string line;
    const auto append = [&line]<typename Part>(const Part& part) {
        if constexpr (std::is_integral_v<Part>) {
            line += std::to_string(part);
        } else {
            line += part;
        }
        line += ' ';
    };
    (append(parts), ...);
    line.pop_back();
    writeLogLine(line);
}

} // namespace quorvane
