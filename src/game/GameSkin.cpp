/*
 * Places the parts of a room through hooks that the constructor registers under object names.
 * Scenes are scaled to fit the area beside the inventory column, while the inventory, the buttons
 * and the actor are anchored to corners at the general scale. Both scales are worked out from the
 * current configuration whenever they are asked for, so no layout is cached. Pictures are copied
 * from a set that the skin owns, and the skin also holds the frame handles of the objects that
 * pulse.
 */
#include "game/GameSkin.h"

#include "core/Configuration.h"
#include "generated/screens/engine.h"
#include "language/Language.h"
#include "runtime/Runtime.h"
#include "runtime/display/Snapshot.h"
#include "runtime/display/TextField.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvane {
namespace {

/// The screen on which the general scale is 1.
constexpr Size REFERENCE_SCREEN{960, 640};
constexpr double INVENTORY_WIDTH = 100;
constexpr double BACK_BUTTON_SIDE = 82;
constexpr double MENU_BUTTON_FROM_RIGHT = 185;
constexpr double HELP_BUTTON_FROM_RIGHT = 265;
constexpr Rectangle DIALOG_TEXT_BOX{21, 17, 420, 84};
constexpr Point DIALOG_HINT_POSITION{5, 95};
constexpr std::uint32_t DIALOG_COLOR = 0xDEC480;
constexpr std::uint32_t SLOT_COLOR = 0x44FFFF;
constexpr std::size_t ON_TOP = std::numeric_limits<std::size_t>::max();

/// Never empty, not even while a window is minimised: scales are divided by.
Size screen() {
    return {std::max<double>(1, Configuration::screenWidth), std::max<double>(1, Configuration::screenHeight)};
}

/// A hook for objects of one kind, which leaves others of the same name alone.
template <typename Kind>
Skin::Hook styleOf(std::function<void(Kind&)> style) {
    return [style = std::move(style)](DisplayObject& object) {
        if (auto* styled = dynamic_cast<Kind*>(&object)) {
            style(*styled);
        }
    };
}

/// Scales the object and puts its origin so many units away from a corner of the screen.
void anchor(DisplayObject& object, Point corner, Point offset) {
    const double scale = GameSkin::calculateGeneralScale();
    object.setScale(scale);
    // Offsets are in units, not pixels. On a screen of 1920 by 1280 the scale is 2, so an offset
    // of -185 from the right edge puts the origin at 1920 - 370 = 1550.
    object.setPosition({corner.x + offset.x * scale, corner.y + offset.y * scale});
}

Sprite& attachPicture(Sprite& target, const DisplayObject& picture, const std::string& name,
                      std::size_t index = ON_TOP) {
    // Replacing the earlier copy of the same name keeps copies from piling up when a hook runs
    // again on the same object.
    if (DisplayObject* earlier = target.childByName(name)) {
        target.removeChild(*earlier);
    }
    auto copy = snapshot(picture);
    copy->setName(name);
    return target.addChildAt(std::move(copy), index);
}

/// Makes the whole rectangle take taps, whatever is drawn in it.
void makeTappable(Sprite& object, Size size) {
    object.setButtonMode(true);
    // Cleared first, so that repeated calls do not stack rectangles. The fill has an alpha of 0:
    // it is there to be hit, not seen.
    object.graphics().clear();
    object.graphics().fillRectangle({0, 0, size.width, size.height}, SLOT_COLOR, 0);
}

/// What the scene view covers of the screen, and the scale at which it shows the scene.
std::pair<Size, double> sceneView() {
    const Size view{screen().width - INVENTORY_WIDTH * GameSkin::calculateGeneralScale(), screen().height};
    // The smaller ratio wins, so the whole scene fits. A screen of 960 by 640 leaves a view of 860
    // by 640; for a scene of 430 by 400 the ratios are 2 and 1.6, and the scale is 1.6.
    return {view, std::min(view.width / Configuration::sceneWidth, view.height / Configuration::sceneHeight)};
}

void fitScenes(DisplayObject& sceneStack) {
    const auto [view, scale] = sceneView();
    // The view in scene units, centred on the content. A view of 860 at scale 1.6 shows 537.5
    // units, so content 600 wide is cut by 31.25 at either side. Where the view shows more than
    // the content, the rectangle starts at a negative coordinate.
    const Size shown{view.width / scale, view.height / scale};
    sceneStack.setScale(scale);
    sceneStack.setScrollRect(Rectangle{(Configuration::contentWidth - shown.width) / 2,
                                       (Configuration::contentHeight - shown.height) / 2, shown.width, shown.height});
}

void placeInventory(DisplayObject& inventory) {
    // The screen's height in the inventory's own units, so that the column fills the screen from
    // top to bottom once it is scaled.
    const double height = screen().height / GameSkin::calculateGeneralScale();
    inventory.setScrollRect(Rectangle{0, (Configuration::contentHeight - height) / 2, INVENTORY_WIDTH, height});
    anchor(inventory, {screen().width, 0}, {-INVENTORY_WIDTH, 0});
}

void placeLeftButton(Sprite& button) {
    button.setButtonMode(true);
    anchor(button, {}, {});
}

// The distance is fixed at registration, but the screen is measured each time the hook runs.
Skin::Hook rightButton(double fromRight) {
    return styleOf<Sprite>([fromRight](Sprite& button) {
        button.setButtonMode(true);
        anchor(button, {screen().width, 0}, {-fromRight, 0});
    });
}

Size itemSize() {
    return {static_cast<double>(Configuration::itemWidth), static_cast<double>(Configuration::itemHeight)};
}

Size actorSize() {
    return {static_cast<double>(Configuration::actorWidth), static_cast<double>(Configuration::actorHeight)};
}

TextFormat dialogFormat(TextAlign align) {
    const auto size = static_cast<double>(Language::shared().recommendedFontSize());
    return {.font = "Georgia", .size = size, .color = DIALOG_COLOR, .align = align};
}

void styleLine(TextField& line) {
    line.setPosition({DIALOG_TEXT_BOX.x, DIALOG_TEXT_BOX.y});
    line.setSize({DIALOG_TEXT_BOX.width, DIALOG_TEXT_BOX.height});
    line.setWordWrap(true);
    line.setFormat(dialogFormat(TextAlign::Left));
}

void styleHint(TextField& hint) {
    // Twice the left offset, which leaves the same gap at both ends. An actor 500 wide gives a
    // hint of 500 - 100 - 10 = 390.
    const double margins = 2 * DIALOG_HINT_POSITION.x;
    hint.setText(Language::shared().getText("tutorialTapToContinue"));
    hint.setPosition(DIALOG_HINT_POSITION);
    hint.setSize({actorSize().width - INVENTORY_WIDTH - margins, itemSize().height - margins});
    hint.setWordWrap(false);
    hint.setFormat(dialogFormat(TextAlign::Center));
}

} // namespace

GameSkin::GameSkin() : _pictures(std::make_unique<SkinPictures>()) {
    const auto styleMarker = [this](Sprite& marker) {
        Sprite& point = attachPicture(marker, _pictures->FocusPoint, "FocusPointBitmap");
        // Puts the middle of the picture on the marker's origin, without touching the marker's own
        // position.
        point.setPosition({-point.width() / 2, -point.height() / 2});
        pulse(marker);
    };
    const auto styleBackButton = [this](Sprite& button) {
        attachPicture(button, _pictures->BackButton, "BackButtonBitmap");
        makeTappable(button, {BACK_BUTTON_SIDE, BACK_BUTTON_SIDE});
        // The origin is the button's top left corner, so it is raised by the button's side to
        // stand on the bottom edge.
        anchor(button, {0, screen().height}, {0, -BACK_BUTTON_SIDE});
    };
    registerHook("#marker", styleOf<Sprite>(styleMarker));
    registerHook(".#sceneStack", fitScenes);
    registerHook(".#back", styleOf<Sprite>(styleBackButton));
    registerHook(".#inventory", placeInventory);
    registerHook(".#item", styleOf<Sprite>([](Sprite& slot) { makeTappable(slot, itemSize()); }));
    registerActorHooks();
    registerHook(".#room.OverlayView.buttonDiamonds", styleOf<Sprite>(placeLeftButton));
    registerHook(".#room.OverlayView.buttonMoreGames", styleOf<Sprite>(placeLeftButton));
    registerHook(".#room.OverlayView.buttonMenu", rightButton(MENU_BUTTON_FROM_RIGHT));
    registerHook(".#room.OverlayView.buttonHelp", rightButton(HELP_BUTTON_FROM_RIGHT));
}

// Defined here because the unique pointer needs the complete SkinPictures type to delete it.
GameSkin::~GameSkin() = default;

// Uses the same scale and centring as fitScenes, but in pixels. Content 600 wide at scale 1.6 is
// 960 pixels, which in a view of 860 starts at -50: the 31.25 units that the scroll rectangle cuts
// off.
Rectangle GameSkin::sceneContentBounds() {
    const auto [view, scale] = sceneView();
    const Size content{Configuration::contentWidth * scale, Configuration::contentHeight * scale};
    return {(view.width - content.width) / 2, (view.height - content.height) / 2, content.width, content.height};
}

double GameSkin::calculateGeneralScale() {
    // Taking the smaller ratio means that a screen of 1920 by 640 still has a scale of 1.
    return std::min(screen().width / REFERENCE_SCREEN.width, screen().height / REFERENCE_SCREEN.height);
}

void GameSkin::registerActorHooks() {
    const auto placeActor = [](DisplayObject& actor) {
        anchor(actor, {screen().width, screen().height}, {-actorSize().width, -actorSize().height});
    };
    const auto stylePanel = [this](Sprite& panel) {
        // Index 0 puts the picture beneath the panel's other children, such as the dialog text.
        // The name is looked up in the panel alone, so it does not clash with the back button's
        // picture.
        const Sprite& picture = attachPicture(panel, _pictures->DialogBackground, "BackButtonBitmap", 0);
        panel.setY(actorSize().height - picture.height());
        panel.setMouseEnabled(true);
    };
    const auto stylePortrait = [this](Sprite& portrait) {
        const Sprite& picture = attachPicture(portrait, _pictures->ActorPortrait, "ActorPortraitBitmap");
        portrait.setPosition({actorSize().width - picture.width(), actorSize().height - picture.height()});
    };
    const auto stylePulsingHint = [this](TextField& hint) {
        styleHint(hint);
        pulse(hint);
    };
    registerHook(".#actor", placeActor);
    registerHook(".#actor.background", styleOf<Sprite>(stylePanel));
    registerHook(".#actor.portrait", styleOf<Sprite>(stylePortrait));
    registerHook(".#actor.background.dialogText", styleOf<TextField>(styleLine));
    registerHook(".#actor.background.dialogContinue", styleOf<TextField>(stylePulsingHint));
}

void GameSkin::pulse(DisplayObject& object) {
    // Keyed by object, so pulsing the same one again replaces its handle. The weak pointer becomes
    // null when the object goes; casting null gives null, so the cast may precede the check. A
    // disabled object is left alone, or the pulse would fight its fade out.
    _pulses[&object] = Runtime::onFrame([pulsing = Weak<DisplayObject>(&object)] {
        const auto* flippable = dynamic_cast<const IFlippable*>(pulsing.get());
        if (pulsing && (flippable == nullptr || flippable->enabled())) {
            // Swings the opacity between 0.5 and 1.
            pulsing->setAlpha(0.75 + 0.25 * std::sin(5 * Runtime::now()));
        }
    });
}

} // namespace quorvane
