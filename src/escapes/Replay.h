// The format of a saved game: the room's version, the format's version, and then the player's inputs in order.
// The back button and the actor take one byte each; a tap takes two, for its document and its object.
#pragma once

#include "runtime/Bytes.h"

#include <cstddef>
#include <cstdint>

namespace quorvane {

class Replay {
public:
    static constexpr std::uint8_t REPLAY_CODE_BACK_BUTTON = 0;
    static constexpr std::uint8_t REPLAY_CODE_ACTOR = 1;
    /// Added to a document's index, to keep it clear of the codes above.
    static constexpr std::uint8_t REPLAY_SPECIAL_CODE_OFFSET = 2;
    static constexpr std::uint8_t REPLAY_SYSTEM_VERSION = 2;
    static constexpr std::size_t HEADER_SIZE = 2;
    static constexpr std::size_t MOST_OBJECTS_IN_A_DOCUMENT = 255;

    explicit Replay(std::uint8_t roomVersion) : _bytes{roomVersion, REPLAY_SYSTEM_VERSION} {}

    void addBackButton() { _bytes.push_back(REPLAY_CODE_BACK_BUTTON); }
    void addActor() { _bytes.push_back(REPLAY_CODE_ACTOR); }
    void addTap(std::size_t document, std::size_t object);

    const Bytes& bytes() const { return _bytes; }
    /// Whether the stored data can be played into the room that keeps this record. If not, the log says why.
    bool canLoad(const Bytes& stored) const;

private:
    Bytes _bytes;
};

struct ReplayStep {
    enum class Kind { BackButton, Actor, Tap, HalfATap };

    Kind kind;
    std::size_t document = 0;
    std::size_t object = 0;
};

/// Reads the inputs of stored data, skipping its header.
class ReplayReader {
public:
    explicit ReplayReader(Bytes stored) : _bytes(std::move(stored)) {}

    bool isAtEnd() const { return _position >= _bytes.size(); }
    ReplayStep next();

private:
    Bytes _bytes;
    std::size_t _position = Replay::HEADER_SIZE;
};

} // namespace quorvane
