/*
 * Brings the game from the stage's first event to the main menu, and then keeps the layers, the
 * open views and the back key in order. Arrival on the stage loads the save, applies the options
 * and begins loading the menu's package; contentReady follows with the first cover. Views are
 * owned by _views while their documents hang in the middle layer, so adding and removing have to
 * keep the two in step. Each resize passes through syncLayout, which also records the screen's
 * size for the rest of the game.
 */
#include "menu/Menu.h"

#include "core/Configuration.h"
#include "game/GameMain.h"
#include "generated/screens/menuSounds.h"
#include "generated/screens/screens.h"
#include "menu/CornerActor.h"
#include "menu/Preferences.h"
#include "menu/ViewManager.h"
#include "moreGames/GameIconManager.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/events/CallbackScope.h"
#include "save/Save.h"
#include "util/FileUtility.h"
#include "util/Platform.h"
#include "util/Publisher.h"
#include "util/packageFormats/QuorEscapePackage.h"
#include "util/packageFormats/SwfPackage.h"
#include "view/Cover.h"
#include "view/level/LevelFlow.h"

#include <algorithm>
#include <utility>

namespace quorvane {

namespace {

constexpr double MUSIC_VOLUME = 0.5;

/// A hair too large, so that rounding never leaves a seam at the screen's edge.
constexpr double OVERSCAN = 1.002;

void announceActivation() {
    Publisher::specifics->goToFullscreen();
    Publisher::facebook.logAppActivate();
}

void onActivate() {
    Runtime::sound().setMuted(false);
    announceActivation();
}

void onDeactivate() {
    Runtime::sound().setMuted(true);
}

/// Null when there is no such file.
template <typename Package>
std::unique_ptr<IPackage> startLoading(const std::string& file) {
    // Checked before the package is made, so that a missing file gives null and not a failed load.
    if (!FileUtility::isSupported() || !Platform::fileExists(file)) {
        return nullptr;
    }
    auto package = std::make_unique<Package>();
    package->load(Platform::resolvePath(file));
    return package;
}

std::unique_ptr<IPackage> startLoadingMenuPackage() {
    auto movie = startLoading<SwfPackage>("Menu/Menu" + std::string(MOVIE_EXTENSION));
    // The second format is tried where the first one's file is missing, not where loading it
    // throws.
    return movie ? std::move(movie) : startLoading<QuorEscapePackage>("Menu/Menu.qep");
}

} // namespace

Menu::Menu(std::string_view catalogueHost)
    : _catalogueAddress(catalogueHost.empty() ? "" : std::string(catalogueHost) + "/appscreens/dunmarrow/"),
      _levelFlow(std::make_unique<LevelFlow>(*this)),
      _arrival(_viewMenu.addEventListener(Event::ADDED_TO_STAGE, [this] { onAddedToStage(); })) {
    announceActivation();
    GameMain::init();

    // Goes in before any view, so it lies behind the first cover while that fades in. The first
    // removeAllViews takes it away.
    _viewMenu.addChild(std::make_unique<MenuPictures>());
    addChild(_viewGame);
    addChild(_viewMenu);
    addChild(_viewOverlay);
}

// A running sync must not outlive the device that it downloads through.
Menu::~Menu() {
    GameIconManager::reset();
}

void Menu::addView(std::unique_ptr<ViewManager> view) {
    _viewMenu.addChild(_views.emplace_back(std::move(view))->view());
}

void Menu::removeView(ViewManager& view) {
    // Searches by identity; a view that is not open, or was already removed, is ignored.
    const auto found = std::ranges::find(_views, &view, &std::unique_ptr<ViewManager>::get);
    if (found == _views.end()) {
        return;
    }
    // Taken out of the list before the erase, which would otherwise destroy a view whose own
    // callback may still be running.
    std::unique_ptr<ViewManager> removed = std::move(*found);
    _views.erase(found);
    _viewMenu.removeChild(view.view());
    destroyLater(std::move(removed));
}

void Menu::removeAllViews() {
    _viewGame.removeAllChildren();
    _viewMenu.removeAllChildren();
    _viewOverlay.removeAllChildren();
    // The exchange leaves _views empty before the first view is handed on.
    for (std::unique_ptr<ViewManager>& view : std::exchange(_views, {})) {
        destroyLater(std::move(view));
    }
}

void Menu::returnToMainMenu() {
    removeAllViews();
    addView(std::make_unique<Cover>(*this));
}

void Menu::syncLayout() {
    // Stored first, since CornerActor reads these sizes in its own resize listener.
    Configuration::screenWidth = Runtime::stage().stageWidth();
    Configuration::screenHeight = Runtime::stage().stageHeight();

    const double screenWidth = Configuration::screenWidth;
    const double screenHeight = Configuration::screenHeight;
    // The smaller ratio lets the game's size fit in both directions, apart from the overscan; the
    // direction with room to spare shows more of the canvas.
    const double scale =
        std::min(screenWidth / Configuration::gameWidth, screenHeight / Configuration::gameHeight) * OVERSCAN;
    const Size visible = {screenWidth / scale, screenHeight / scale};
    // Centres the visible part on the canvas. With a canvas 1136 wide and 1000 visible, it starts
    // at (1136 - 1000) / 2 = 68 and leaves 68 at the far side. A visible part wider than the
    // canvas gets a negative start.
    _viewMenu.setScrollRect(Rectangle{(Configuration::contentWidthNoInventory - visible.width) / 2,
                                      (Configuration::contentHeight - visible.height) / 2, visible.width,
                                      visible.height});
    _viewMenu.setScale(scale);
    _levelFlow->syncLayout();
}

std::unique_ptr<Actor> Menu::showActor(const std::string& text) {
    return std::make_unique<CornerActor>(text);
}

void Menu::onAddedToStage() {
    // Startup must run once, even if the layer is put on the stage again.
    _arrival.cancel();
    _handles += Runtime::stage().addEventListener<KeyboardEvent>(KeyboardEvent::KEY_DOWN,
                                                                 [this](KeyboardEvent& event) { onKeyDown(event); });
    // Registered before any view exists, which puts it ahead of the listeners that views add and
    // that count on the new layout.
    _handles += Runtime::stage().addEventListener(Event::RESIZE, [this] { syncLayout(); });
    startup();
    syncLayout();
}

void Menu::startup() {
    // Comes before applyPreferences, which reads the options from the save.
    Save::load();

    GameIconManager::shared().init("moregames.xml");
    GameIconManager::shared().sync(_catalogueAddress, "dunmarrow");

    // Constructing a table registers its sounds, which is all that these two are for.
    const SoundsMusic music;
    const SoundsMenu sounds;
    applyPreferences();
    // Started even when music is switched off, because that option only sets the group's volume.
    Runtime::sound().playLoop("Music_Background", Configuration::musicGroup, MUSIC_VOLUME);
    _handles += Runtime::application().addEventListener(Event::ACTIVATE, [] { onActivate(); });
    _handles += Runtime::application().addEventListener(Event::DEACTIVATE, [] { onDeactivate(); });

    loadMenuPackage();
}

// A missing or failed package still leads to contentReady, by way of a timer, so the game opens
// with a null menuPackage.
void Menu::loadMenuPackage() {
    try {
        _menuPackage = startLoadingMenuPackage();
    } catch (const AssertionError& error) {
        debugLog("Loading the menu's package failed:", error.what());
    }
    const auto onReady = [this] { contentReady(); };
    _handles +=
        _menuPackage ? _menuPackage->addEventListener(Event::COMPLETE, onReady) : Runtime::timers().once(0, onReady);
}

void Menu::contentReady() {
    _isContentReady = true;
    auto cover = std::make_unique<Cover>(*this);
    // This first cover fades in; those of returnToMainMenu appear at once.
    cover->fadeIn();
    addView(std::move(cover));
}

void Menu::onKeyDown(KeyboardEvent& event) {
    if (event.keyCode() == KeyboardEvent::BACK_KEY) {
        onBackKey(event);
    } else if (event.keyCode() == KeyboardEvent::DELETE_KEY) {
        Save::remove();
    }
}

// On the cover the event is left alone, so the platform's own response to the key can follow.
// Elsewhere it is consumed: during loading nothing else happens, and otherwise the main menu comes
// up.
void Menu::onBackKey(KeyboardEvent& event) {
    // What is loading is about to replace the screen, so there is nowhere to go back to yet.
    const bool isLoading = !_isContentReady || _levelFlow->isEntering();
    // The last child is the one in front. An empty layer does not count as the cover, so the key
    // then leads to the main menu.
    const auto shown = _viewMenu.children();
    if (!isLoading && !shown.empty() && dynamic_cast<CoverScreen*>(shown.back()) != nullptr) {
        return;
    }
    event.preventDefault();
    event.stopPropagation();
    if (!isLoading) {
        returnToMainMenu();
    }
}

} // namespace quorvane
