// How text is set, and the device's answer to how much room it then takes.
#pragma once

#include "runtime/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorvane {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    /// A family that is not installed is replaced by a close one.
    std::string font = "Times New Roman";
    double size = 12;
    std::uint32_t color = 0x000000;
    TextAlign align = TextAlign::Left;

    bool operator==(const TextFormat&) const = default;
};

class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;

    /// Without `wrapWidth`, lines break only at line feeds.
    virtual Size measure(const std::string& text, const TextFormat& format, std::optional<double> wrapWidth) = 0;
};

} // namespace quorvane
