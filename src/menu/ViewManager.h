// The base of every view: it owns one screen document, and gives all buttons the same highlight and click.
#pragma once

#include "escapes/Action.h"
#include "menu/Menu.h"
#include "util/Assert.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvane {

class ViewManager : public EventDispatcher {
public:
    static constexpr std::string_view BUTTON_ANIMATION_DEFAULT = "default";
    static constexpr std::string_view BUTTON_ANIMATION_NONE = "none";
    static constexpr double BRIGHTNESS_MULTIPLIER = 1.125;
    static constexpr double BRIGHTNESS_OFFSET = 5;

    explicit ViewManager(Menu& menu) : _menu(menu) {}

    Menu& menu() const { return _menu; }
    /// The view's root: its screen document.
    Sprite& view() const { return *_view; }

    void removeAllViews() { _menu.removeAllViews(); }
    void removeMyView() { _menu.removeView(*this); }

    void addNewViewMenu(std::unique_ptr<ViewManager> view) { _menu.addView(std::move(view)); }
    void addNewViewGame(DisplayObject& object) { _menu.viewGame().addChild(object); }
    void addNewViewOverlay(DisplayObject& object) { _menu.viewOverlay().addChild(object); }

    /// Each run opens a new `View`, constructed from the menu and at most one further argument.
    template <typename View, typename... Arguments>
    Action actionAddNewViewMenu(Arguments... arguments) {
        return [this, arguments...] {
            Assert(sizeof...(Arguments) <= 1, "Missing constructor with that many arguments?");
            addNewViewMenu(std::make_unique<View>(_menu, arguments...));
        };
    }

    Action actionRemoveMyView();
    static Action actionOpenLink(std::string url);
    static Action actionMultiple(std::vector<Action> actions);

    /// The button fires when the pointer is released over it, for as long as this view lives.
    void registerButton(Sprite& button, Action onClick = {}, std::string_view animation = BUTTON_ANIMATION_DEFAULT);
    void registerArea(Sprite& area, Action onClick = {});

protected:
    /// Builds the document that becomes this view's root. Every view calls it once, first thing.
    template <typename Document>
    Document& createView(IPackage* package) {
        auto document = std::make_unique<Document>(package);
        Document& created = *document;
        _view = std::move(document);
        return created;
    }

    /// Keeps a listener, timer or tween going for as long as this view lives.
    void keep(Handle handle) { _handles += std::move(handle); }

    /// Fades a promoted game in as one picture, once its icon has arrived.
    void fadeInPromotion(Sprite& promotion);

private:
    Menu& _menu;
    std::unique_ptr<Sprite> _view;
    Handles _handles;
};

} // namespace quorvane
