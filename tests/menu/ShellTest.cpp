/*
 * Builds the surroundings in which the menu tests run. The constructor supplies texts, two small
 * levels and a stage size; launch then replaces the application, and start and play move it on by
 * pointer presses and simulated time. The catalogue helpers write the XML that the menus read
 * their promoted game from.
 */
#include "menu/ShellTest.h"

#include "game/GameMain.h"
#include "support/Directories.h"

namespace quorvane {

LittleLevel::LittleLevel(std::unique_ptr<IPackage> package, int seed) : Room(std::move(package), seed) {
    // Quests are global, so what an earlier level added must go before this one adds its own.
    Quests::clearAllQuests();
    Quests::addQuest(0, "corridor");
    actionUse(corridor.lamp, {});
    actionUse(corridor.bell, [this] { showRateScreen(); });
    actionExit(corridor.door);
    startRoom(corridor);
}

ShellTest::ShellTest() {
    device.files.mount(dataDirectory + "/Text", sourceDirectory() + "/Data/Text");
    GameMain::registerLevel<LittleLevel>(1);
    GameMain::registerLevel<LittleLevel>(2);
    Quests::videoSite = "https://videos.example";
    stage.resize(1280, 720);
}

void ShellTest::launch(std::string_view platform) {
    // The old menu must be gone before the state it uses is reset; assigning the new one alone
    // would let both live for a moment.
    menu.reset();
    Save::reset();
    Platform::init(platform);
    menu = std::make_unique<Menu>("https://maker.example");
    stage.addChild(*menu);
}

void ShellTest::start(std::string_view platform) {
    launch(platform);
    settle();
}

void ShellTest::play() {
    press(front<CoverScreen>().playButton);
    settle();
}

std::vector<std::string> ShellTest::openViews() const {
    std::vector<std::string> names;
    for (const DisplayObject* view : menu->viewMenu().children()) {
        // This child of the menu layer is not counted as a view.
        if (view->name() != "MenuPictures") {
            names.push_back(view->name());
        }
    }
    return names;
}

void ShellTest::promote(const std::string& title, const std::string& link) {
    device.files.put(dataDirectory + "/IconsForOtherGames/moregames.xml", catalogueOf(title, link));
}

std::string ShellTest::catalogueOf(const std::string& title, const std::string& link, int version) {
    return "<Fennick><Version>" + std::to_string(version) + "</Version><APIVersion>2</APIVersion>" +
           "<Games><Game Id='game'><Title text='" + title + "'/><Icon link='icon'/><GooglePlay link='" + link +
           "'/></Game></Games><MoreGames_GooglePlay><Game>game</Game></MoreGames_GooglePlay>" +
           "<FeaturedGames_GooglePlay><Game>game</Game></FeaturedGames_GooglePlay></Fennick>";
}

// The suffix of each test's name is the platform itself.
INSTANTIATE_TEST_SUITE_P(Stores, OnEveryPlatform,
                         testing::Values(Platform::GOOGLE_PLAY, Platform::AMAZON, Platform::APP_STORE, Platform::TEST),
                         [](const auto& platform) { return std::string(platform.param); });

} // namespace quorvane
