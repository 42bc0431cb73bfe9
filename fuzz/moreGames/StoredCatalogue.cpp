// A more-games catalogue of any bytes, met twice: as the copy that an earlier run downloaded, from which the menus
// pick their games, and as the copy that the maker's host sends, which the sync stores in place of the shipped one.
#include "moreGames/GameIconManager.h"
#include "support/Directories.h"
#include "support/FixtureRun.h"
#include "support/FoundationTest.h"

namespace quorvane {
namespace {

constexpr const char* CATALOGUE = "moregames.xml";
constexpr const char* HOST = "https://maker.example/appscreens/dunmarrow/";
/// More than any sync of a catalogue within the size that the fuzzer tries could take.
constexpr int MOST_DOWNLOADS = 10000;

class StoredCatalogue : public FoundationTest {
public:
    explicit StoredCatalogue(FuzzedInput input) : _catalogue(input.begin(), input.end()) {
        const std::string shipped = sourceDirectory() + "/Data/IconsForOtherGames";
        device.files.mount(dataDirectory + "/IconsForOtherGames", shipped);
        // The shipped catalogue's games and its picture links, so that a sync of a catalogue like it can succeed.
        device.downloads.serve(std::string(HOST) + "Icon.jpg", readRealFile(shipped + "/loading/Icon.jpg"));
        device.downloads.serve(std::string(HOST) + "Title.png",
                               readRealFile(sourceDirectory() + "/art/rendered/engine/LevelNumberView_n1.png"));
    }

    ~StoredCatalogue() override { GameIconManager::reset(); }

    void TestBody() override {
        device.files.put(downloaded(), _catalogue);
        restart();
        pickGames();

        device.files.remove(downloaded());
        restart();
        device.downloads.serve(HOST + std::string(CATALOGUE), _catalogue);
        GameIconManager::shared().sync(HOST, "dunmarrow");
        for (int download = 0; GameIconManager::shared().isSyncing(); ++download) {
            require(download < MOST_DOWNLOADS, "a sync comes to an end");
            advance(0);
        }
        restart();
        pickGames();
    }

private:
    std::string downloaded() const { return device.files.storageDirectory() + "/IconsForOtherGames/" + CATALOGUE; }

    static void restart() {
        GameIconManager::reset();
        GameIconManager::shared().init(CATALOGUE);
    }

    void pickGames() {
        int answers = 0;
        const Handle featured = GameIconManager::shared().getFeaturedGameIcon([&](const GameIcon&) { ++answers; });
        const Handle more = GameIconManager::shared().getMoreGamesIcons(
            [&](const std::vector<GameIcon>& icons) {
                require(icons.size() == 3, "the more-games view gets as many games as it asks for");
                ++answers;
            },
            3);
        advance(0);
        require(answers <= 2, "a picker calls back at most once");
    }

    Bytes _catalogue;
};

} // namespace
} // namespace quorvane

FUZZ_WITH(quorvane::StoredCatalogue)
