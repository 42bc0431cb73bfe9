/*
 * Moves the player between scenes by cross-fading them in one clipped container. A push turns off
 * the scene below, fades the new one in and adds a record; a pop drops the top record, brings the
 * scene below back to its unzoomed place and fades the old one out. Fades outlive the calls that
 * start them and act on the scenes when they end, so running ones are stopped before a scene gets
 * a new one. In a record, actualContent tells which scene it is, while content is the sprite that
 * is faded and removed.
 */
#include "escapes/SceneStack.h"

#include "core/Configuration.h"
#include "escapes/SceneObjects.h"
#include "escapes/events/GameplayEvent.h"
#include "runtime/Log.h"
#include "util/Quad.h"
#include "util/Utility.h"
#include "util/animation/Duration.h"
#include "util/animation/Transition.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace quorvane {
namespace {

constexpr ZoomRecord NO_ZOOM;
constexpr double VEIL_ALPHA = 0.54;

/// The content fades as one picture; faded part by part, it would give away what lies under its lids and covers.
void fade(Sprite& content, double seconds, const TweenProperties& targets, std::function<void()> onComplete) {
    content.setBlendMode(BlendMode::Layer);
    Transition::to(content, seconds, targets, [&content, onComplete = std::move(onComplete)] {
        // onComplete comes last because a pop uses it to remove the content from the container,
        // and a veil belongs to that container.
        content.setBlendMode(BlendMode::Normal);
        onComplete();
    });
}

} // namespace

SceneStack::SceneStack() {
    setName("#sceneStack");
    _container.setName("container");
    // On a very wide or tall screen, a zoomed scene would otherwise spill over the bars beside the picture.
    _container.setScrollRect(Rectangle{0, 0, static_cast<double>(Configuration::contentWidth),
                                       static_cast<double>(Configuration::contentHeight)});
    addChild(_container);
}

bool SceneStack::holds(const Sprite& scene) const {
    // Compares with actualContent, since content is the veil for a transparent scene and would not
    // match.
    return std::ranges::find(_records, &scene, &SceneRecord::actualContent) != _records.end();
}

void SceneStack::push(Sprite& scene, const PushOptions& options) {
    if (holds(scene)) {
        // The options of this call are dropped: the record of the earlier push, with its
        // popCallback, stays in force.
        returnTo(scene);
        return;
    }
    Sprite* below = _records.empty() ? nullptr : _records.back().content;
    // The scene may still be fading out after a pop, and the end of that fade takes it off the screen.
    Transition::stop(scene);
    double fadeSeconds = Duration::intro();
    if (below != nullptr) {
        Transition::stop(*below);
        setTakesInput(*below, false);
        Transition::to(*below, Duration::sceneZoom(), options.below.displayProperties());
        fadeSeconds = Duration::sceneFade();
    }

    Sprite& content = options.transparent ? addVeiled(scene) : scene;
    if (!options.transparent) {
        _container.addChild(scene);
    }
    content.setAlpha(0);
    content.setVisible(true);
    setTakesInput(content, true);
    // Null under a veil, so the scene below stays visible. Otherwise that scene is hidden when the
    // fade is over, not before, because it shows through the half-faded one.
    const Weak<Sprite> covered = options.transparent ? nullptr : below;
    fade(content, options.transparent ? Duration::sceneZoomFade() : fadeSeconds, NO_ZOOM.displayProperties(),
         [covered] {
             if (covered) {
                 covered->setVisible(false);
             }
         });

    _records.push_back({&scene, &content, options.popCallback, options.disablesBackButton});
    dispatchEvent(GameplayEvent("SceneStack.push." + scene.name()));
}

Sprite& SceneStack::addVeiled(Sprite& scene) {
    // An earlier visit without a veil leaves the scene faded out and deaf.
    Transition::apply(scene, NO_ZOOM.displayProperties());
    scene.setVisible(true);
    setTakesInput(scene, true);

    auto veil = std::make_unique<Sprite>();
    veil->addChild(std::make_unique<Quad>(Configuration::contentWidth, Configuration::contentHeight, 0x000000))
        .setAlpha(VEIL_ALPHA);
    veil->addChild(scene);
    return _container.addChild(std::move(veil));
}

void SceneStack::returnTo(const Sprite& scene) {
    if (&scene == topScene()) {
        debugLog("Can't push a scene onto itself:", scene.name());
        return;
    }
    // With A, B, C, D on the stack and B pushed again, C is taken off at once, without its
    // popCallback or an event. The erase leaves A, B, D, and pop then fades D out over B.
    const auto firstDropped = std::ranges::find(_records, &scene, &SceneRecord::actualContent) + 1;
    const auto top = _records.end() - 1;
    for (auto dropped = firstDropped; dropped != top; ++dropped) {
        Transition::stop(*dropped->content);
        _container.removeChild(*dropped->content);
    }
    _records.erase(firstDropped, top);
    pop();
}

void SceneStack::pushIntro(Sprite& scene, const ZoomRecord& initial) {
    // push sets alpha to 0 and tweens to no zoom, so the shift and the scale of the initial record
    // show, but its alpha does not.
    Transition::apply(scene, initial.displayProperties());
    push(scene);
}

void SceneStack::pop() {
    if (_records.size() < 2) {
        debugLog(_records.empty() ? "NOTE(Zelmar): Can't pop scene if there are no scenes!"
                                  : "Can't pop the only scene.");
        return;
    }
    const SceneRecord removed = std::move(_records.back());
    // The record goes before its callback runs, so the callback already finds the scene below on
    // top.
    _records.pop_back();
    Sprite& leaving = *removed.content;
    setTakesInput(leaving, false);
    Utility::execute(removed.popCallback);

    Sprite& uncovered = *_records.back().content;
    Transition::stop(uncovered);
    // Ending the fade-in of the leaving scene hides the one below, so this comes first.
    Transition::stop(leaving);
    uncovered.setVisible(true);
    setTakesInput(uncovered, true);
    Transition::to(uncovered, Duration::sceneZoom(), NO_ZOOM.displayProperties());
    fade(leaving, Duration::sceneFadeBack(), {.alpha = 0}, [this, &leaving] { _container.removeChild(leaving); });
    dispatchEvent(GameplayEvent("SceneStack.pop." + removed.actualContent->name()));
}

void SceneStack::zoomIn(const ZoomRecord& zoom) {
    if (_records.empty()) {
        return;
    }
    Sprite& content = *_records.back().content;
    Transition::stop(content);
    // The record stays, and input remains off until, say, a later pop uncovers this scene.
    setTakesInput(content, false);
    Transition::to(content, Duration::outro(), zoom.displayProperties());
}

} // namespace quorvane
