/*
 * Plays through the options, help, more games, rating and walkthrough views, and through the parts
 * of a level that belong to the menus. Tests press real buttons, then compare the open views, the
 * opened addresses, the click count and the saved record. The front helper throws when another
 * view is in front, so each step also confirms where the last one led. The tests at the end run
 * once for each platform, because buttons and links differ there.
 */
#include "escapes/SceneObjects.h"
#include "game/GameSkin.h"
#include "menu/ShellTest.h"
#include "view/level/InGameMenu.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Views = ShellTest;

TEST_F(Views, TheSwitchesActAtOnceAndSurviveARestart) {
    // Compares three things that must agree: the check marks, the volume of each sound group and
    // the animation setting.
    const auto expectSwitches = [this](bool sounds, bool music, bool animation) {
        const auto& options = front<OptionsScreen>();
        EXPECT_EQ(options.soundsButton_check.visible(), sounds);
        EXPECT_EQ(options.musicButton_check.visible(), music);
        EXPECT_EQ(options.animationButton_check.visible(), animation);
        EXPECT_EQ(Runtime::sound().masterVolume("Sound"), sounds ? 1 : 0);
        EXPECT_EQ(Runtime::sound().masterVolume("Music"), music ? 1 : 0);
        EXPECT_EQ(Configuration::expensiveAnimation, animation);
    };
    start();
    press(front<CoverScreen>().optionsButton);
    expectSwitches(true, true, false);
    press(front<OptionsScreen>().musicButton);
    expectSwitches(true, false, false);
    press(front<OptionsScreen>().animationButton);
    expectSwitches(true, false, true);
    press(front<OptionsScreen>().soundsButton);
    expectSwitches(false, false, true);
    // Four buttons were pressed, so even the press that switched the sounds off was heard.
    EXPECT_EQ(clicksHeard(), 4);

    // These settings are global and would otherwise carry over; after the reset, only the saved
    // record can bring the switches back.
    Configuration::reset();
    Runtime::sound().setMasterVolume("Music", 1);
    Runtime::sound().setMasterVolume("Sound", 1);
    start();
    press(front<CoverScreen>().optionsButton);
    expectSwitches(false, false, true);
    press(front<OptionsScreen>().soundsButton);
    expectSwitches(true, false, true);
    // Neither press after the restart is heard, not even the one that switches the sounds on: the
    // click takes the volume from before the switch acts.
    EXPECT_EQ(clicksHeard(), 4);
}

TEST_F(Views, ResetIsOfferedOnceTheGameIsBegunAndKeepsTheOptions) {
    // A stored replay and a changed option alone do not count as a game begun, so the reset button
    // is still hidden at the first look.
    Save::storeRoomReplay(2, {1, 2});
    Save::setMusicOn(false);
    start();
    play();
    press(overlay().buttonMenu);
    EXPECT_FALSE(front<OptionsScreen>().resetGameButton.visible());
    press(front<OptionsScreen>().backButton);

    // The door ends the level, and this progress is what makes the reset available.
    sendTap(level().corridor.door);
    settle();
    press(overlay().buttonMenu);
    press(front<OptionsScreen>().resetGameButton);
    EXPECT_THAT(openViews(), ElementsAre("CoverScreen"));
    EXPECT_THAT(menu->viewGame().children(), IsEmpty());

    // Starting anew shows that the reset was saved. Unlike the delete key, it removes the replays
    // and leaves the music switched off.
    start();
    EXPECT_TRUE(front<CoverScreen>().playButton.visible());
    EXPECT_FALSE(Save::getRoomReplayData(2));
    EXPECT_FALSE(Save::isMusicEnabled());
}

TEST_F(Views, OnlyALevelsOptionsLeadToTheMainMenuAndProgressStays) {
    start();
    press(front<CoverScreen>().optionsButton);
    EXPECT_FALSE(front<OptionsScreen>().mainMenuButton.visible());
    press(front<OptionsScreen>().backButton);

    play();
    // The lamp does not end the level, but using it is enough for the cover to offer Continue
    // later.
    sendTap(level().corridor.lamp);
    press(overlay().buttonMenu);
    // Within a level the options have a different rating button, rateNowButton.
    EXPECT_FALSE(front<OptionsScreen>().rateNowCenterButton.visible());
    press(front<OptionsScreen>().mainMenuButton);
    EXPECT_THAT(openViews(), ElementsAre("CoverScreen"));
    EXPECT_TRUE(front<CoverScreen>().continueButton.visible());
}

TEST_F(Views, TheHelpShieldsTheOptionsAndOnlyItsBackButtonActs) {
    start();
    press(front<CoverScreen>().optionsButton);
    // The reference is taken now because front would throw for the options once the help lies over
    // them.
    const Sprite& musicSwitch = front<OptionsScreen>().musicButton;
    press(front<OptionsScreen>().howToPlayButton);
    press(musicSwitch);
    press(front<HelpScreen>().walkthroughsButton);
    EXPECT_TRUE(Save::isMusicEnabled());
    // The two clicks are those on the options and how-to-play buttons; the two presses made over
    // the help add none.
    EXPECT_EQ(clicksHeard(), 2);

    press(front<HelpScreen>().backButton);
    EXPECT_THAT(openViews(), ElementsAre("CoverScreen", "OptionsScreen"));
}

TEST_F(Views, TheBadgeShowsTheFeaturedGameAndFollowsTheSync) {
    promote("Shipped", "https://store.example/shipped");
    // The stored catalogue has version 0 and the served one version 1, so the sync has something
    // newer to take over.
    device.downloads.serve(CATALOGUE_ADDRESS, catalogueOf("Newest", "https://store.example/newest", 1));
    device.downloads.serve("https://maker.example/appscreens/dunmarrow/icon", "undecodable");
    device.workers.paused = true;
    start();
    auto& cover = front<CoverScreen>();
    EXPECT_EQ(cover.outNowButton_title.text(), "Shipped");
    // Counted before the sync to show afterwards that the new icon replaces the old one and does
    // not pile up on it.
    const std::size_t parts = cover.outNowButton.children().size();

    device.workers.paused = false;
    settle();
    EXPECT_EQ(cover.outNowButton_title.text(), "Newest");
    EXPECT_EQ(cover.outNowButton.alpha(), 1);
    EXPECT_EQ(cover.outNowButton.children().size(), parts);
    // The icon that was put in must cover just the area that the layout reserves for it, even
    // though the download cannot be decoded.
    EXPECT_EQ(cover.outNowButton.childByName("#featuredIcon")->globalBounds(), cover.outNowButton_icon.globalBounds());
    press(cover.outNowButton);
    EXPECT_THAT(device.system.openedUrls, ElementsAre("https://store.example/newest"));
}

TEST_F(Views, ABadgeWithNothingToFeatureIsUnseenAndOpensNothing) {
    promote("Withdrawn", "https://store.example/withdrawn");
    // A newer catalogue without any game, so nothing is left to feature once it has arrived.
    device.downloads.serve(CATALOGUE_ADDRESS, "<Fennick><Version>1</Version></Fennick>");
    device.workers.paused = true;
    launch();
    // Lets the application run a little with the stored game still on offer, so that the
    // withdrawal comes during the start.
    advance(0.1);
    device.workers.paused = false;
    settle();
    EXPECT_EQ(front<CoverScreen>().outNowButton.alpha(), 0);
    // The badge is invisible through its alpha, and a tap on its place must have no effect.
    press(front<CoverScreen>().outNowButton);
    EXPECT_THAT(device.system.openedUrls, IsEmpty());
}

TEST_F(Views, MoreGamesOpensItsGameOnceTheIconIsThereAndMayCloseBefore) {
    promote("Other", "market://details?id=other");
    device.files.put(dataDirectory + "/IconsForOtherGames/game/Icon.jpg", "undecodable");
    start();
    play();
    press(overlay().buttonMoreGames);
    press(front<MoreGamesScreen>().featuredGameButton);
    // The view closes before its icon was waited for; the settle after it gives a late answer the
    // chance to do harm.
    press(front<MoreGamesScreen>().backButton);
    settle();
    EXPECT_THAT(device.system.openedUrls, IsEmpty());

    press(overlay().buttonMoreGames);
    // Now the icon has time to arrive, and only then does the button become opaque and open its
    // link.
    settle();
    EXPECT_EQ(front<MoreGamesScreen>().featuredGameButton.alpha(), 1);
    press(front<MoreGamesScreen>().featuredGameButton);
    EXPECT_THAT(device.system.openedUrls, ElementsAre("market://details?id=other"));
}

TEST_F(Views, TheCloseButtonAndTheWebViewFollowTheScreen) {
    start(Platform::APP_STORE);
    play();
    press(overlay().buttonHelp);
    press(front<WatchScreen>().watchButton);
    for (const auto& [width, height] : {std::pair(1024, 768), {2560, 1080}}) {
        stage.resize(width, height);
        const double scale = menu->viewMenu().scaleX();
        const Rectangle close = front<WalkthroughVideoScreen>().closeButton.globalBounds();
        // The button starts 87 layout units from the right edge. At 1024 x 768 the scale is about
        // 1.069, so x is 1024 - 93 = 931; at 2560 x 1080 it is 2.004, so x is about 2385.7.
        EXPECT_NEAR(close.x, width - 87 * scale, 0.01);
        EXPECT_NEAR(close.y, 5 * scale, 0.01);
        // The page leaves a strip as wide as the button free at the side, so that it does not
        // cover the button.
        EXPECT_NEAR(device.system.webPage.value().viewport.width, width - close.width, 0.01);
        EXPECT_EQ(device.system.webPage.value().viewport.height, height);
    }
    pressBackKey();
    EXPECT_FALSE(device.system.webPage);
}

TEST_F(Views, SteelWallsTheSceneInWhereAVeryWideScreenShowsMoreThanItHolds) {
    start();
    play();
    // Tests a point at half the screen's height against the children of the rearmost game layer,
    // which hold the steel.
    const auto isSteelAt = [this](double x) {
        const Point point{x, Configuration::screenHeight / 2.0};
        const auto& uprights = menu->viewGame().children().front()->children();
        return std::ranges::any_of(uprights,
                                   [point](const auto* upright) { return upright->globalBounds().contains(point); });
    };
    stage.resize(1280, 720);
    // On a screen of ordinary proportions no steel is created at all.
    EXPECT_TRUE(menu->viewGame().children().front()->children().empty());

    for (const auto& [width, height] : {std::pair(2520, 1080), {3840, 1080}}) {
        stage.resize(width, height);
        const Rectangle scene = GameSkin::sceneContentBounds();
        // The inventory takes 100 scaled units at the right edge, so steel is needed only as far
        // as there.
        const double inventory = width - 100 * GameSkin::calculateGeneralScale();
        // Without a gap beside the scene, the points below would test nothing.
        ASSERT_GT(scene.x, 0);
        // Three points lie to the left of the scene, from the screen's edge to one pixel before
        // it, and two to the right, one pixel after it and halfway to the inventory.
        for (const double x : {1.0, scene.x / 2, scene.x - 1, scene.right() + 1, (scene.right() + inventory) / 2}) {
            EXPECT_TRUE(isSteelAt(x)) << x << " on a screen " << width << " wide";
        }
        // One pixel inside either edge, the scene must stay uncovered.
        EXPECT_FALSE(isSteelAt(scene.x + 1));
        EXPECT_FALSE(isSteelAt(scene.right() - 1));
    }
}

TEST_F(Views, TheDiamondCounterFollowsTheRecordWhileItsLevelIsShown) {
    start();
    play();
    const SpriteList numbers = overlay().buttonDiamonds_numberCollection;
    const auto shownCount = [&numbers] {
        // The counter has one sprite per number and shows exactly one, so the position of the
        // visible sprite is the count.
        EXPECT_EQ(std::ranges::count_if(numbers, &DisplayObject::visible), 1);
        return std::ranges::find_if(numbers, &DisplayObject::visible) - numbers.begin();
    };
    EXPECT_EQ(shownCount(), 0);
    // The argument tells which diamond was found, not how many: after diamond 4 the counter shows
    // 1.
    Save::addDiamondDiscovery(4);
    advance(0.1);
    EXPECT_EQ(shownCount(), 1);

    pressBackKey();
    // Found after the level was left, so the old counter must stay at 1 although the record now
    // holds two.
    Save::addDiamondDiscovery(5);
    settle();
    EXPECT_EQ(shownCount(), 1);
}

TEST_F(Views, ADiamondFliesIntoTheCounterEvenWhenItInterruptsAnother) {
    start();
    InGameMenu inGameMenu(*menu, 1);
    auto& view = dynamic_cast<OverlayView&>(inGameMenu.view());
    const Sprite& diamond = view.buttonDiamonds_flyingDiamond;
    // Measured before any animation, as the reference for the check after the interruption.
    const Point shineCenter = view.buttonDiamonds_shines_shine1.globalBounds().center();

    inGameMenu.diamondAnimation(100, 100);
    advance(0.5);
    inGameMenu.diamondAnimation(500, 300);
    // The second flight begins at its own start at once, with nothing left of the first one's
    // path.
    EXPECT_EQ(diamond.globalBounds().center(), (Point{500, 300}));
    // The shine's origin must lie at its original centre; an interrupted animation must not shift
    // it.
    EXPECT_EQ(view.buttonDiamonds_shines_shine1.localToGlobal({}), shineCenter);
    // This is 0.9 seconds into the second flight but 1.4 after the first call, so a timer left
    // over from the first would show here.
    advance(0.9);
    EXPECT_EQ(diamond.alpha(), 1);
    // Two seconds after the second call, the diamond has arrived and faded, and the shine has
    // taken over.
    advance(1.1);
    EXPECT_EQ(diamond.position(), view.buttonDiamonds_target.position());
    EXPECT_EQ(diamond.alpha(), 0);
    EXPECT_TRUE(view.buttonDiamonds_shines.visible());
    advance(2.1);
    EXPECT_FALSE(view.buttonDiamonds_shines.visible());
    EXPECT_FALSE(diamond.visible());
}

TEST_P(OnEveryPlatform, OnlyAmazonHasMoreGamesButtonsInItsMenus) {
    const bool isAmazon = GetParam() == Platform::AMAZON;
    start(GetParam());
    // An ASSERT, because the presses below depend on it.
    ASSERT_EQ(front<CoverScreen>().moreGamesButton.visible(), isAmazon);
    if (isAmazon) {
        press(front<CoverScreen>().moreGamesButton);
        press(front<MoreGamesScreen>().backButton);
    }
    press(front<CoverScreen>().optionsButton);
    // Pressed on every platform: where the button is missing, the tap must leave the options in
    // front.
    press(front<OptionsScreen>().moreGamesButton);
    EXPECT_EQ(openViews().back(), isAmazon ? "MoreGamesScreen" : "OptionsScreen");
}

TEST_P(OnEveryPlatform, EachRateButtonOpensThePlatformsPage) {
    start(GetParam());
    press(front<CoverScreen>().optionsButton);
    press(front<OptionsScreen>().rateNowCenterButton);
    // Closes the options, since play needs the cover in front.
    pressBackKey();
    play();
    press(overlay().buttonMenu);
    press(front<OptionsScreen>().rateNowButton);
    press(front<OptionsScreen>().backButton);
    press(overlay().buttonMoreGames);
    press(front<MoreGamesScreen>().rateNowButton);

    // A build without store addresses opens nothing.
    const std::string link = Publisher::rateGameLink();
    // Three rating buttons were pressed, so the link appears three times, or not at all when it is
    // empty.
    EXPECT_EQ(device.system.openedUrls, std::vector(link.empty() ? 0 : 3, link));
    EXPECT_THAT(openViews(), ElementsAre("MoreGamesScreen"));
}

TEST_P(OnEveryPlatform, TheWalkthroughOpensInTheBrowserOrAWebViewAndOneTapClosesItAll) {
    start(GetParam());
    play();
    press(overlay().buttonHelp);
    press(front<WatchScreen>().laterButton);
    EXPECT_THAT(openViews(), IsEmpty());

    press(overlay().buttonHelp);
    press(front<WatchScreen>().watchButton);
    press(front<WalkthroughVideoScreen>().watchVideoButton);
    if (GetParam() == Platform::GOOGLE_PLAY || GetParam() == Platform::AMAZON) {
        EXPECT_THAT(device.system.openedUrls, ElementsAre("https://videos.example/watch?v=corridor"));
    } else {
        EXPECT_THAT(device.system.openedUrls, IsEmpty());
    }
    // Only the App Store build shows a web page, with the embed form of the address; the test
    // platform opens neither page nor browser.
    EXPECT_EQ(device.system.webPage ? device.system.webPage->url : "",
              GetParam() == Platform::APP_STORE ? "https://videos.example/embed/corridor" : "");

    // The video view was opened from the watch view, and this one press must remove both.
    press(front<WalkthroughVideoScreen>().closeButton);
    EXPECT_THAT(openViews(), IsEmpty());
    EXPECT_FALSE(device.system.webPage);
}

} // namespace
} // namespace quorvane
