// Everything that the game keeps between runs: the settings, the progress, and the taps made so far in each level.
#pragma once

#include "runtime/Bytes.h"

#include <optional>

namespace quorvane {

class Save {
public:
    /// Copies the stored record over the defaults. A damaged record is logged and read as far as it makes sense.
    static void load();
    /// Writes the record to the device. False, after a log line, when the device refuses.
    static bool update();
    /// Writes the defaults to the device. Replays stay.
    static void remove();

    static void setMusicOn(bool value);
    static void setSoundsOn(bool value);
    static void setAnimationOn(bool value);
    static bool isMusicEnabled();
    static bool areSoundsEnabled();
    static bool isAnimationEnabled();

    // Unlike the other setters, these two change memory only, until the next `update`.
    static void makeLevelFinished(int level, bool finished = true);
    static void makeLevelAvailable(int level);

    static bool isLevelFinished(int level);
    static bool isLevelAvailable(int level);
    static bool isLastLevelFinished();
    /// The page, counted from 1, that holds the first unfinished level.
    static int lastPlayedLevelPage();

    static int diamondsCollected();
    static int diamondsMissing();
    static void addDiamondDiscovery(int id);
    static bool wasDiamondFound(int id);

    static void markRatingAsShown();
    static bool ratingShown();
    static void setSecretRoomOpened(bool value);
    static bool getSecretRoomOpened();

    /// Nothing when no replay is stored, or when what is stored is no list of bytes.
    static std::optional<Bytes> getRoomReplayData(int level);
    static void storeRoomReplay(int level, const Bytes& bytes);
    static void eraseRoomReplay(int level);

    /// Forgets what is in memory, as a restart does. The device is untouched.
    static void reset();
};

} // namespace quorvane
