// The one kind of object that documents are made of: a picture, a text, a hit area or a container, which can be
// shown and hidden with a fade.
#pragma once

#include "export/IFlippable.h"
#include "runtime/display/Sprite.h"

#include <any>
#include <string>
#include <vector>

namespace quorvane {

class InteractiveSprite;

using SpriteList = std::vector<InteractiveSprite*>;
using SpriteLists = std::vector<SpriteList>;

class InteractiveSprite : public Sprite, public IFlippable {
public:
    std::string documentName;
    /// The object's place in its document, by which saved taps name it.
    int index = 0;
    /// Whether the object is part of a lock's solution.
    bool isCorrect = false;
    /// Whether the object is a mere container.
    bool isDummy = false;
    /// Free for a puzzle's use.
    std::any data;

    /// The logical state. It changes at once, however long the fade takes.
    bool enabled() const override { return _enabled; }
    void setEnabled(bool value) override { changeEnabledState(value, true); }
    /// Followers are brought to the value even when the object has it already.
    void changeEnabledState(bool value, bool animated);

    /// The opacity that the object has when it is shown.
    double startAlpha() const { return _startAlpha; }

    /// The object's twins in other documents of the same room.
    SpriteList& followersInternal() { return _followers; }
    void setFollowersInternal(SpriteList followers) { _followers = std::move(followers); }

    // For the factories.
    void setEnabledStartState(bool enabled);
    void setStartAlpha(double alpha);
    /// Whether the object takes taps whenever it is shown.
    void setInteractive(bool interactive);

    /// Lets go of its pictures, its children and its followers.
    void dispose();

private:
    void fadeToState();

    bool _enabled = false;
    bool _interactive = false;
    double _startAlpha = 1;
    SpriteList _followers;
};

} // namespace quorvane
