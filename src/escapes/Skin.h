// Styles display objects by name. A hook runs on every object under the root whose dotted path of names, such as
// ".#room.#back", ends with the hook's pattern: when the root reaches the stage, and on what is added later.
#pragma once

#include "runtime/Handle.h"
#include "runtime/Weak.h"
#include "runtime/display/DisplayObject.h"

#include <functional>
#include <map>
#include <string>

namespace quorvane {

class Skin {
public:
    using Hook = std::function<void(DisplayObject&)>;

    Skin() = default;
    Skin(const Skin&) = delete;
    Skin& operator=(const Skin&) = delete;
    virtual ~Skin() = default;

    /// Replaces an earlier hook of the same pattern. A hook must bear running on one object again and again.
    void registerHook(const std::string& pattern, Hook hook);
    void attach(DisplayObject& root);
    void detach();
    /// Styles every styled object again, as after a change of the screen's size.
    void refresh();

private:
    struct Styled {
        Weak<DisplayObject> object;
        const Hook* hook = nullptr;
    };

    void onAdded(DisplayObject& object);
    void scan(DisplayObject& object, const std::string& prefix);
    std::string pathOf(const DisplayObject& object) const;

    Weak<DisplayObject> _root;
    Handles _listeners;
    std::map<std::string, Hook> _hooks;
    std::map<const DisplayObject*, Styled> _hookedObjects;
};

} // namespace quorvane
