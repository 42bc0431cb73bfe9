/*
 * Walks the display tree under the root, runs the hooks whose patterns match and remembers the
 * objects for refresh. The path grows on the way down in scan, while onAdded rebuilds it from the
 * parents with pathOf. registerHook scans nothing, so hooks belong before attach.
 */
#include "escapes/Skin.h"

#include "core/Configuration.h"
#include "runtime/Log.h"
#include "runtime/display/Sprite.h"

#include <utility>
#include <vector>

namespace quorvane {

void Skin::registerHook(const std::string& pattern, Hook hook) {
    _hooks[pattern] = std::move(hook);
}

void Skin::attach(DisplayObject& root) {
    detach();
    _root = &root;
    _listeners += root.addEventListener(Event::ADDED_TO_STAGE, [this, &root] { scan(root, ""); });
    _listeners += root.addEventListener(Event::ADDED, [this](Event& event) {
        if (auto* added = dynamic_cast<DisplayObject*>(event.target())) {
            onAdded(*added);
        }
    });
    if (root.stage() != nullptr) {
        scan(root, "");
    }
}

void Skin::detach() {
    _listeners.clear();
    _root = {};
    _hookedObjects.clear();
}

void Skin::refresh() {
    std::erase_if(_hookedObjects, [](const auto& entry) { return !entry.second.object; });
    for (const auto& [address, styled] : _hookedObjects) {
        // Checked again because a hook that ran earlier in this loop may have destroyed the
        // object.
        if (styled.object) {
            (*styled.hook)(*styled.object.get());
        }
    }
}

void Skin::onAdded(DisplayObject& object) {
    // The root has its own listener, and what is added off stage gets scanned once the root
    // reaches the stage.
    if (&object != _root.get() && object.stage() != nullptr) {
        scan(object, pathOf(*object.parent()));
    }
}

void Skin::scan(DisplayObject& object, const std::string& prefix) {
    const std::string path = prefix + "." + object.name();
    if (Configuration::debugSkinWatcher) {
        debugLog(path);
    }
    for (const auto& [pattern, hook] : _hooks) {
        if (path.ends_with(pattern)) {
            hook(object);
            // The pointer to the hook stays valid, as map entries do not move and a replaced hook
            // is assigned in place.
            _hookedObjects[&object] = {&object, &hook};
        }
    }
    // By position, because a hook further down may add to these children.
    for (std::size_t child = 0; child < object.children().size(); ++child) {
        scan(*object.children()[child], path);
    }
}

std::string Skin::pathOf(const DisplayObject& object) const {
    const bool isTop = &object == _root.get() || object.parent() == nullptr;
    return (isTop ? "" : pathOf(*object.parent())) + "." + object.name();
}

} // namespace quorvane
