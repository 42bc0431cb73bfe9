// The way to report misuse: an error with a fixed message, which nothing in the game catches.
#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvane {

class AssertionError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Throws when the value is false, zero, not a number, an empty text or absent.
template <typename Value>
void Assert(const Value& value, const std::string& message = "") {
    bool holds = false;
    if constexpr (std::floating_point<Value>) {
        holds = value < 0 || value > 0;
    } else if constexpr (std::convertible_to<Value, const char*>) {
        const char* text = value;
        holds = text != nullptr && *text != '\0';
    } else if constexpr (std::convertible_to<Value, std::string_view>) {
        holds = !std::string_view(value).empty();
    } else {
        holds = static_cast<bool>(value);
    }
    if (!holds) {
        throw AssertionError(message);
    }
}

} // namespace quorvane
