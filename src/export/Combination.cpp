/*
 * Tests dotted messages against patterns. Both are split at the dots, and each Expression judges
 * the message part at its own position.
 */
#include "export/Combination.h"

#include "util/Text.h"

#include <algorithm>
#include <functional>

namespace quorvane {

Expression::Expression(std::string_view pattern) : _match(!pattern.starts_with('!')) {
    pattern.remove_prefix(_match ? 0 : 1);
    const auto wildcard = pattern.find('$');
    _start = pattern.substr(0, wildcard);
    if (wildcard != std::string_view::npos) {
        _end = pattern.substr(wildcard + 1);
    }
}

bool Expression::pass(std::string_view part) const {
    // The start is cut off before the end is tested, so the two cannot overlap: "ab$ba" rejects
    // "aba".
    const bool matches =
        _end ? part.starts_with(_start) && part.substr(_start.size()).ends_with(*_end) : part == _start;
    return matches == _match;
}

Combination::Combination(std::string_view pattern, std::shared_ptr<const SoundNames> sounds)
    : _sounds(std::move(sounds)) {
    for (const std::string_view part : prepareForMatch(pattern)) {
        _expressions.emplace_back(part);
    }
}

Combination::Parts Combination::prepareForMatch(std::string_view message) {
    return split(message, '.');
}

bool Combination::match(const Parts& parts) const {
    // Differing numbers of parts never match, as a wildcard stays within its part.
    return std::ranges::equal(_expressions, parts, std::mem_fn(&Expression::pass));
}

} // namespace quorvane
