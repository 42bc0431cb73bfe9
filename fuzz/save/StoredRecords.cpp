// One file of any bytes, found on disk both as the save record and as level 1's record of taps. Whatever the game
// makes of it, it must write back what it read, so that the next start finds the same game.
#include "host/device/FileRecords.h"
#include "runtime/Runtime.h"
#include "save/Save.h"
#include "support/FakeDevice.h"
#include "support/FixtureRun.h"

namespace quorvane {
namespace {

constexpr int LEVEL = 1;

/// All that the save answers, as text.
std::string describe() {
    std::string answers;
    const auto note = [&answers](bool answer) { answers += answer ? '1' : '0'; };
    for (const bool answer : {Save::isMusicEnabled(), Save::areSoundsEnabled(), Save::isAnimationEnabled(),
                              Save::isLastLevelFinished(), Save::ratingShown(), Save::getSecretRoomOpened()}) {
        note(answer);
    }
    for (int level = -1; level <= 20; ++level) {
        note(Save::isLevelFinished(level));
        note(Save::isLevelAvailable(level));
    }
    for (int diamond = -1; diamond <= 18; ++diamond) {
        note(Save::wasDiamondFound(diamond));
    }
    return answers + " " + std::to_string(Save::lastPlayedLevelPage()) + " " +
           std::to_string(Save::diamondsCollected());
}

class StoredRecords {
public:
    explicit StoredRecords(FuzzedInput input) {
        for (const char* name : {"/Dunmarrow.json", "/Dunmarrow_Room_1.json"}) {
            _device.files.put(_device.files.storageDirectory() + name, Bytes(input.begin(), input.end()));
        }
        Save::reset();
    }

    void TestBody() {
        Save::load();
        const std::string loaded = describe();
        Save::update();
        Save::reset();
        Save::load();
        require(describe() == loaded, "a loaded save is written back as it was read");

        if (const std::optional<Bytes> replay = Save::getRoomReplayData(LEVEL)) {
            Save::storeRoomReplay(LEVEL, *replay);
            require(Save::getRoomReplayData(LEVEL) == replay, "a record of taps is written back as it was read");
        }
    }

private:
    FakeDevice _device;
    FileRecords _records{_device.files};
    [[maybe_unused]] Runtime _runtime{{_device.clock, _records, _device.files, _device.speaker, _device.textMeasurer,
                                       _device.downloads, _device.workers, _device.system}};
};

} // namespace
} // namespace quorvane

FUZZ_WITH(quorvane::StoredRecords)
