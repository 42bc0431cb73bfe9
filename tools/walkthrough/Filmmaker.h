// Films a level's walkthrough at a person's pace: a ring where each tap lands, a pause after each input, and a clue
// held on the screen before its answer goes in. Each quest is one reel, from the end of the one before to its own end.
#pragma once

#include "host/OffscreenCamera.h"
#include "playthrough/Session.h"

#include <cstdint>
#include <vector>

namespace quorvane::playthrough {

/// Where the frames go. A quest's frames come in one run, and `end` follows them.
class Reels {
public:
    virtual ~Reels() = default;
    /// The frames of other quests are not drawn at all, though their time passes all the same.
    virtual bool wants(unsigned quest) const = 0;
    virtual void frame(unsigned quest, const Raster& frame) = 0;
    virtual void end(unsigned quest) = 0;
};

inline constexpr int FRAMES_PER_SECOND = 25;

class Filmmaker {
public:
    Filmmaker(OffscreenCamera& camera, Session& session, Reels& reels);

    /// Plays the script in the level on the screen, which must finish its quests in the order of their ids.
    void film(const Script& script);

private:
    struct Ring {
        Point centre;
        int firstFrame;
    };

    void tap(InteractiveObject& target);
    void declineRating();
    void payPause(double seconds);
    void finishQuest(unsigned quest);
    /// Lets the seconds pass a frame at a time.
    void roll(double seconds);
    void drawRings(Raster& frame);

    OffscreenCamera& _camera;
    Session& _session;
    Reels& _reels;
    unsigned _quest = 0;
    int _frame = 0;
    bool _owesPause = false;
    const InteractiveObject* _lastTarget = nullptr;
    std::vector<Ring> _rings;
};

/// Sums up a run of frames, so that a reel can tell whether it would come out the same.
class Fingerprint {
public:
    void add(const Raster& frame);
    std::uint64_t value() const { return _value; }

private:
    std::uint64_t _value = 14695981039346656037ULL;
};

} // namespace quorvane::playthrough
