#include "menu/CornerActor.h"

#include "core/Configuration.h"
#include "runtime/Runtime.h"

namespace quorvane {

CornerActor::CornerActor(const std::string& text) {
    deliverLine(text, false);
    _stageListeners += addEventListener(Event::ADDED_TO_STAGE, [this] { onAddedToStage(); });
    _stageListeners += addEventListener(Event::REMOVED_FROM_STAGE, [this] { _resizeListener.cancel(); });
}

void CornerActor::onAddedToStage() {
    // The screen host listened first, so its layer is already fitted to the new size when this listener runs.
    _resizeListener = Runtime::stage().addEventListener(Event::RESIZE, [this] { syncLayout(); });
    _skin.attach(*parent());
    syncLayout();
}

void CornerActor::syncLayout() {
    _skin.refresh();
    // The skin scales and places an actor in screen pixels, but a view has units of its own.
    setScale(1);
    const Point corner = parent()->globalToLocal(
        {static_cast<double>(Configuration::screenWidth), static_cast<double>(Configuration::screenHeight)});
    setPosition({corner.x - width(), corner.y - Configuration::actorHeight});
}

} // namespace quorvane
