// For sound designers: the latest gameplay messages on screen, green where a sound matched, each ready to be copied.
#pragma once

#include "runtime/display/Sprite.h"

#include <string>
#include <vector>

namespace quorvane {

class SoundLogs : public Sprite {
public:
    static constexpr std::size_t SOUND_LINES = 14;

    SoundLogs() { setMouseEnabled(false); }

    void add(const std::string& text, bool matched = false);
    /// Puts every message so far on the clipboard, one to a line.
    void copySoundLog() const;

private:
    std::vector<std::string> _history;
};

} // namespace quorvane
