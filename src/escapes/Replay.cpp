/*
 * Turns the player's inputs into bytes and back again. Replay appends to a record that starts with
 * its header, canLoad compares a stored record with it, and ReplayReader then yields one step per
 * call until isAtEnd.
 */
#include "escapes/Replay.h"

#include "runtime/Log.h"

namespace quorvane {

void Replay::addTap(std::size_t document, std::size_t object) {
    // A tap on object 7 of document 3 is stored as 5, 7. The cast keeps eight bits, so the
    // document's index may be at most 253.
    _bytes.push_back(static_cast<std::uint8_t>(document + REPLAY_SPECIAL_CODE_OFFSET));
    _bytes.push_back(static_cast<std::uint8_t>(object));
}

bool Replay::canLoad(const Bytes& stored) const {
    if (stored.size() < HEADER_SIZE) {
        debugLog("NOTE(Zelmar): Replay is shorter than its header. Aborting loading.");
    } else if (stored[0] != _bytes[0]) {
        debugLog("NOTE(Zelmar): Room version doesn't match the save version. Aborting loading.");
    } else if (stored[1] != REPLAY_SYSTEM_VERSION) {
        debugLog("NOTE(Zelmar): Replay has a different format version than this system supports. Aborting loading.");
    } else if (_bytes.size() > HEADER_SIZE) {
        // A fresh record is its header and nothing else, so a longer one means that inputs were
        // already made.
        debugLog("NOTE(Zelmar): This room has already some content in it. Replay can't be done.");
    } else {
        return true;
    }
    return false;
}

ReplayStep ReplayReader::next() {
    const std::size_t code = _bytes.at(_position++);
    if (code == Replay::REPLAY_CODE_BACK_BUTTON) {
        return {ReplayStep::Kind::BackButton};
    }
    if (code == Replay::REPLAY_CODE_ACTOR) {
        return {ReplayStep::Kind::Actor};
    }
    // The data ended after a tap's first byte, so there is no object to read.
    if (isAtEnd()) {
        return {ReplayStep::Kind::HalfATap};
    }
    return {ReplayStep::Kind::Tap, code - Replay::REPLAY_SPECIAL_CODE_OFFSET, _bytes[_position++]};
}

} // namespace quorvane
