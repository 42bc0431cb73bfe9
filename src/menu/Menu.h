// The screen host: starts the game up, and owns the three layers on which everything is shown and the open views.
#pragma once

#include "BuildSettings.h"
#include "runtime/Handle.h"
#include "runtime/display/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class Actor;
class IPackage;
class LevelFlow;
class ViewManager;

class Menu : public Sprite {
public:
    /// The host, with its scheme, serves the more-games catalogue. Without one, the shipped catalogue stays in use.
    explicit Menu(std::string_view catalogueHost = buildSettings::CATALOGUE_HOST);
    ~Menu() override;

    /// The bottom layer, for the running room. In screen pixels.
    Sprite& viewGame() { return _viewGame; }
    /// The middle layer, for the views. It shows the middle of their 1136 x 720 canvas, scaled to the screen.
    Sprite& viewMenu() { return _viewMenu; }
    /// The top layer. In screen pixels.
    Sprite& viewOverlay() { return _viewOverlay; }

    /// Where the screens take their pictures from. Null when it is missing or could not be loaded.
    IPackage* menuPackage() const { return _menuPackage.get(); }

    LevelFlow& levelFlow() { return *_levelFlow; }

    /// Puts the view in front of the others and keeps it until it is removed.
    void addView(std::unique_ptr<ViewManager> view);
    /// A view that is removed lives on until the running callback has returned, so it may remove itself.
    void removeView(ViewManager& view);
    /// Empties all three layers.
    void removeAllViews();
    /// Empties the layers and shows a new main menu.
    void returnToMainMenu();

    void syncLayout();

    /// An actor who says the text and stays in the screen's bottom right corner, for a view to add to itself.
    static std::unique_ptr<Actor> showActor(const std::string& text);

private:
    void onAddedToStage();
    void startup();
    void loadMenuPackage();
    void contentReady();
    void onKeyDown(KeyboardEvent& event);
    void onBackKey(KeyboardEvent& event);

    std::string _catalogueAddress;
    Sprite _viewGame;
    Sprite _viewMenu;
    Sprite _viewOverlay;
    std::unique_ptr<IPackage> _menuPackage;
    bool _isContentReady = false;
    std::vector<std::unique_ptr<ViewManager>> _views;
    std::unique_ptr<LevelFlow> _levelFlow;
    Handle _arrival;
    Handles _handles;
};

} // namespace quorvane
