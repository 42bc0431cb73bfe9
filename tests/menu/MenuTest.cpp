/*
 * Runs the whole application against the fake device and checks how it starts, what the back and
 * delete keys do, and when buttons fire. The names StartUp, Keys and Buttons are aliases of one
 * fixture, so the groups differ only in their names. Apart from the first test, which puts a Main
 * on the stage itself, each test goes through launch, which stops before the main menu, or start,
 * which also lets one second pass. Time moves only by advance or settle, and setting
 * workers.paused holds a loading step open so that the state in between can be checked.
 */
#include "menu/Main.h"
#include "menu/ShellTest.h"
#include "menu/ViewManager.h"
#include "support/Directories.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using StartUp = ShellTest;

// The platform is global state, so it is reset first; otherwise the Google Play expectation could
// rest on what an earlier test had chosen.
TEST_F(StartUp, MainRunsAsGooglePlayAndAsksForTheWholeScreenAtEachActivation) {
    Platform::reset();
    device.system.immersiveModeSupported = true;
    Main game;
    stage.addChild(game);
    settle();
    EXPECT_TRUE(Platform::isGooglePlay());
    // Each activation makes two requests: 2 after start-up, and 4 after the one further ACTIVATE
    // below.
    EXPECT_EQ(device.system.immersiveModeRequests, 2);

    Runtime::application().dispatchEvent(Event(Event::DEACTIVATE));
    EXPECT_TRUE(Runtime::sound().isMuted());
    Runtime::application().dispatchEvent(Event(Event::ACTIVATE));
    settle();
    EXPECT_FALSE(Runtime::sound().isMuted());
    EXPECT_EQ(device.system.immersiveModeRequests, 4);
}

TEST_F(StartUp, OnlyTheFirstMainMenuFadesInAndTheMusicStartsOnce) {
    launch();
    EXPECT_THAT(openViews(), IsEmpty());
    // A step of no length is enough to open the cover, but leaves its fade at the very beginning.
    advance(0);
    EXPECT_EQ(front<CoverScreen>().alpha(), 0);
    advance(0.6);
    EXPECT_EQ(front<CoverScreen>().alpha(), 1);

    // No time passes between this call and the check, so an alpha of 1 means that the second menu
    // did not fade at all.
    menu->returnToMainMenu();
    EXPECT_EQ(front<CoverScreen>().alpha(), 1);
    ASSERT_THAT(device.speaker.playedNames(), ElementsAre("Music_Background"));
    EXPECT_TRUE(device.speaker.played[0].loops);
    EXPECT_EQ(device.speaker.played[0].volume, 0.5);
    EXPECT_EQ(device.speaker.played[0].group, "Music");
}

TEST_F(StartUp, TheScreensTakeTheirPicturesFromThePackage) {
    // The fixture mounts only the texts, so the pictures must be mounted here, before start loads
    // the menu.
    device.files.mount(dataDirectory + "/Menu", buildDirectory() + "/Data/Menu");
    start();
    EXPECT_NE(dynamic_cast<Bitmap&>(*front<CoverScreen>().title.childByName("bitmap")).bitmapData(), nullptr);
    play();
    EXPECT_EQ(level().roomNumber(), 1);
}

TEST_F(StartUp, ADamagedPackageIsLoggedAndTheGameGoesOn) {
    // Each pair holds the file to damage and a text that the log must then contain, which is not
    // always the path.
    const std::pair<const char*, const char*> filesAndLogs[] = {{"Menu/Menu.zip", "Menu/Menu.zip"},
                                                                {"Menu/Menu.qep", "Can't read this file"},
                                                                {"Rooms/Room1.zip", "Rooms/Room1.zip"}};
    for (const auto& [file, logLine] : filesAndLogs) {
        SCOPED_TRACE(file);
        // Without this, a line logged in an earlier round could satisfy the check in this one.
        device.system.logLines.clear();
        device.files.put(dataDirectory + "/" + file, "not a package");
        start();
        play();
        EXPECT_EQ(level().roomNumber(), 1);
        EXPECT_TRUE(device.system.logged(logLine));
        // The file is removed so that each round has just one damaged package.
        device.files.remove(dataDirectory + "/" + file);
    }
}

TEST_F(StartUp, TheGameRunsWithoutFileAccess) {
    device.system.fileAccess = false;
    start();
    play();
    EXPECT_EQ(level().roomNumber(), 1);
}

TEST_F(StartUp, TheMainMenuDoesNotWaitForTheCatalogue) {
    // The request is recorded although the workers stand still, and the cover opens without an
    // answer to it.
    device.workers.paused = true;
    start();
    EXPECT_THAT(device.downloads.requested, ElementsAre(CATALOGUE_ADDRESS));
    EXPECT_THAT(openViews(), ElementsAre("CoverScreen"));
}

TEST_F(StartUp, TheGameAreaIsFittedAndTheBackgroundFillsEveryUsualScreen) {
    start();
    // The first element gives the list its type, so the others can be plain braces.
    for (const auto& [width, height] : {std::pair(1024, 768), {1280, 1024}, {1920, 1080}, {2560, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        stage.resize(width, height);
        const Rectangle screen = {0, 0, static_cast<double>(width), static_cast<double>(height)};
        const auto& cover = front<CoverScreen>();
        // The smaller ratio wins, so that the whole area fits: 1024 x 768 gives min(1.067, 1.422)
        // * 1.002, about 1.069, and 2560 x 1080 gives 2 * 1.002 = 2.004.
        EXPECT_DOUBLE_EQ(menu->viewMenu().scaleX(), std::min(width / 960.0, height / 540.0) * 1.002);
        EXPECT_NEAR(cover.playButton.globalBounds().center().x, screen.center().x, 0.01);
        EXPECT_NEAR(cover.playButton.globalBounds().center().y, screen.center().y, 0.01);
        // The overlap equals the screen only if the background reaches every edge.
        EXPECT_EQ(cover.background.globalBounds().intersected(screen), screen);
    }
}

using Keys = ShellTest;

TEST_F(Keys, BackIsLeftToThePlatformOnlyAtTheMainMenu) {
    start();
    // False means that the key was not consumed and the platform may act on it.
    EXPECT_FALSE(pressBackKey());

    press(front<CoverScreen>().optionsButton);
    press(front<OptionsScreen>().howToPlayButton);
    // Help lies on top of the options, yet a single press goes all the way back to the cover.
    EXPECT_TRUE(pressBackKey());
    EXPECT_THAT(openViews(), ElementsAre("CoverScreen"));

    play();
    EXPECT_TRUE(pressBackKey());
    EXPECT_THAT(openViews(), ElementsAre("CoverScreen"));
    EXPECT_THAT(menu->viewGame().children(), IsEmpty());
}

TEST_F(Keys, BackDoesNothingWhileTheMenuOrALevelIsOnItsWay) {
    device.files.put(dataDirectory + "/Menu/Menu.zip", "slow");
    device.files.put(dataDirectory + "/Rooms/Room1.zip", "slow");
    // Ten presses spread over one second must all be consumed without effect; only then may the
    // workers go on and the loading finish.
    const auto pressBackWhileLoading = [this] {
        device.workers.paused = true;
        for (int step = 0; step < 10; ++step) {
            EXPECT_TRUE(pressBackKey());
            advance(0.1);
        }
        device.workers.paused = false;
        settle();
    };

    launch();
    pressBackWhileLoading();
    EXPECT_THAT(openViews(), ElementsAre("CoverScreen"));

    press(front<CoverScreen>().playButton);
    pressBackWhileLoading();
    EXPECT_EQ(level().roomNumber(), 1);
    EXPECT_THAT(openViews(), IsEmpty());
    // A cover left in the overlay layer would still lie over the level.
    EXPECT_THAT(menu->viewOverlay().children(), IsEmpty());
}

TEST_F(Keys, BackWhileTheBlackCoverLiftsGivesAWorkingMainMenu) {
    start();
    press(front<CoverScreen>().playButton);
    // Deliberately shorter than settle: the level is already there, but the transition is not
    // over.
    advance(0.3);
    ASSERT_EQ(level().roomNumber(), 1);
    pressBackKey();
    // Play is pressed with the pointer, so a leftover cover would catch the tap and no second
    // level would start.
    play();
    EXPECT_EQ(level().roomNumber(), 1);
    EXPECT_THAT(menu->viewOverlay().children(), IsEmpty());
}

TEST_F(Keys, DeleteResetsTheRecordAndLeavesTheReplays) {
    Save::makeLevelFinished(1);
    Save::setMusicOn(false);
    Save::storeRoomReplay(2, {1, 2});
    start();
    stage.pressKey(KeyboardEvent::DELETE_KEY);
    // The second start passes through Save::reset, so the checks below are about what outlives a
    // restart.
    start();
    EXPECT_TRUE(Save::isMusicEnabled());
    EXPECT_FALSE(Save::isLevelFinished(1));
    EXPECT_TRUE(Save::getRoomReplayData(2));
}

using Buttons = ShellTest;

TEST_F(Buttons, LightUpUnderThePointerAndFireWhereItIsReleased) {
    start();
    const Sprite& options = front<CoverScreen>().optionsButton;
    const Point elsewhere = {5, 5};

    // Pressing lights the button, but releasing elsewhere cancels it: no click and no action.
    stage.pressPointer(options.globalBounds().center());
    EXPECT_THAT(options.filters(), ElementsAre(Filter(ColorMatrixFilter::brightness(1.125, 5))));
    stage.releasePointer(elsewhere);
    EXPECT_THAT(options.filters(), IsEmpty());
    EXPECT_EQ(clicksHeard(), 0);

    // The reverse case: the press began outside, and the release over the button alone fires it.
    stage.pressPointer(elsewhere);
    stage.releasePointer(options.globalBounds().center());
    EXPECT_THAT(openViews(), ElementsAre("CoverScreen", "OptionsScreen"));
    EXPECT_THAT(options.filters(), IsEmpty());
    EXPECT_EQ(clicksHeard(), 1);
}

TEST_F(Buttons, AnAreaClicksButNeverLightsUp) {
    start();
    Sprite area;
    area.graphics().fillRectangle({0, 0, 10, 10}, 0);
    ViewManager view(*menu);
    view.addNewViewOverlay(area);
    int runs = 0;
    // The first action is empty, so a count of 1 also shows that an empty entry does not stop
    // those after it.
    view.registerArea(area, ViewManager::actionMultiple({{}, [&runs] { ++runs; }}));

    stage.pressPointer({5, 5});
    EXPECT_THAT(area.filters(), IsEmpty());
    stage.releasePointer({5, 5});
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(clicksHeard(), 1);
}

} // namespace
} // namespace quorvane
