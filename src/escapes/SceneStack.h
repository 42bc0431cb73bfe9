// The scenes that the player has zoomed into, of which the top one takes input. It borrows them from the room.
#pragma once

#include "escapes/ZoomRecord.h"
#include "runtime/display/Sprite.h"

#include <functional>
#include <vector>

namespace quorvane {

struct PushOptions {
    /// Lays the scene over a dark veil, through which the scene below stays visible.
    bool transparent = false;
    /// Where the scene below goes meanwhile.
    ZoomRecord below{};
    std::function<void()> popCallback{};
    bool disablesBackButton = false;
};

class SceneStack : public Sprite {
public:
    SceneStack();

    /// A scene that is on the stack already is returned to instead.
    void push(Sprite& scene, const PushOptions& options = {});
    void pushIntro(Sprite& scene, const ZoomRecord& initial);
    /// Never takes the last scene, so that the screen is never empty.
    void pop();
    /// The top scene stops taking input and moves to the record.
    void zoomIn(const ZoomRecord& zoom);

    std::size_t sceneRecordCount() const { return _records.size(); }
    /// Position 0 is the bottom.
    Sprite& sceneAt(std::size_t position) const { return *_records.at(position).actualContent; }
    /// Null for an empty stack.
    Sprite* topScene() const { return _records.empty() ? nullptr : _records.back().actualContent; }
    bool holds(const Sprite& scene) const;
    bool topSceneDisablesBackButton() const { return !_records.empty() && _records.back().disablesBackButton; }

private:
    struct SceneRecord {
        Sprite* actualContent;
        /// The scene itself, or the veil that holds it.
        Sprite* content;
        std::function<void()> popCallback;
        bool disablesBackButton;
    };

    void returnTo(const Sprite& scene);
    Sprite& addVeiled(Sprite& scene);

    Sprite _container;
    std::vector<SceneRecord> _records;
};

} // namespace quorvane
