// One sound pattern with its braces expanded, such as "Room1Vent.bolt$.hide", and the sounds that it plays.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

using SoundNames = std::vector<std::string>;

/// The test for one dotted part. The first "$" stands for any run of characters; a leading "!" negates.
class Expression {
public:
    explicit Expression(std::string_view pattern);

    bool pass(std::string_view part) const;

private:
    bool _match;
    std::string _start;
    /// What follows the wildcard, if there is one.
    std::optional<std::string> _end;
};

class Combination {
public:
    using Parts = std::vector<std::string_view>;

    Combination(std::string_view pattern, std::shared_ptr<const SoundNames> sounds);

    /// Splits a message once for all patterns. The parts borrow from the message.
    static Parts prepareForMatch(std::string_view message);

    bool match(const Parts& parts) const;
    const SoundNames& sounds() const { return *_sounds; }

private:
    std::vector<Expression> _expressions;
    std::shared_ptr<const SoundNames> _sounds;
};

} // namespace quorvane
