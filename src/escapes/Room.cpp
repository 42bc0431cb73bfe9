// A room's parts and its life: building, starting, sounds, and the end.
#include "escapes/Room.h"

#include "core/Configuration.h"
#include "escapes/LevelNumber.h"
#include "escapes/Skin.h"
#include "escapes/SoundLogs.h"
#include "escapes/events/ActorEvent.h"
#include "escapes/events/GameplayEvent.h"
#include "escapes/events/InventoryEvent.h"
#include "runtime/Runtime.h"
#include "runtime/events/CallbackScope.h"
#include "util/Assert.h"
#include "util/animation/Transition.h"

#include <cmath>

namespace quorvane {
namespace {

constexpr double INTRO_SCALE = 1.5;

// Pairs the shared sprites of two scenes by name and makes each the other's follower, so the link
// works from either side.
void linkSharedSprites(const IDocument& earlier, const IDocument& added) {
    for (InteractiveSprite* one : earlier.sharedSprites) {
        for (InteractiveSprite* other : added.sharedSprites) {
            if (one->name() == other->name()) {
                one->followersInternal().push_back(other);
                other->followersInternal().push_back(one);
            }
        }
    }
}

Size screenSize() {
    return {static_cast<double>(Configuration::screenWidth), static_cast<double>(Configuration::screenHeight)};
}

} // namespace

template <typename Part>
std::unique_ptr<Part> Room::addPart() {
    // The child list only refers to the part, while the returned pointer owns it. Parts must
    // therefore leave the list before they are freed, as releaseParts sees to.
    auto part = std::make_unique<Part>();
    addChild(*part);
    return part;
}

// Members are initialised in the order of their declaration, so the parts become children in that
// order: scene stack, back button, inventory, actor if there is one, sound logs.
Room::Room(std::unique_ptr<IPackage> packageBacking, int seed, RoomOptions options)
    : _packageBacking(std::move(packageBacking)), _roomSeed(seed), _sceneStack(addPart<SceneStack>()),
      _backButton(addPart<Sprite>()), _inventory(addPart<Inventory>()),
      _actor(options.needsActor ? addPart<Actor>() : nullptr), _levelNumber(std::make_unique<LevelNumber>()),
      _soundLogs(addPart<SoundLogs>()), _replay(options.version) {
    setName("#room");
    _backButton->setName("#back");
    syncBackButton();
    _soundLogs->setVisible(Configuration::debugShowSoundList);

    _handles += addEventListener<GameplayEvent>(GameplayEvent::GAMEPLAY_CHANGE,
                                                [this](const auto& event) { onMessage(event.message); });
    _handles += _backButton->addEventListener(MouseEvent::MOUSE_UP, [this] { goBack(); });
    _handles += _inventory->addEventListener<InventoryEvent>(InventoryEvent::ITEM_CLICKED, [this](const auto& event) {
        // The tap goes into the record first, so that whoever hears of the change finds it in
        // replay().
        recordTap(event.item);
        raiseChanged();
    });
    if (_actor) {
        _actor->setVisible(false);
        _handles += _actor->addEventListener(ActorEvent::ACTOR_CLICKED, [this] {
            _replay.addActor();
            raiseChanged();
        });
    }
    _handles += Runtime::onFrame([this] { onFrame(); });
    _handles += _sceneStack->addEventListener<GameplayEvent>(GameplayEvent::GAMEPLAY_CHANGE,
                                                             [this](const auto&) { keepPicturesInReach(); });
}

Room::~Room() = default;

IDocument& Room::addScene(std::unique_ptr<IDocument> scene) {
    // Runs before the new scene joins the list, which keeps its sprites from being linked to
    // themselves.
    for (const auto& earlier : _scenes) {
        linkSharedSprites(*earlier, *scene);
    }
    // The size before the append is the new scene's index. If a name comes twice, the first scene
    // keeps the entry.
    _sceneIndices.try_emplace(scene->name(), _scenes.size());
    return *_scenes.emplace_back(std::move(scene));
}

Series& Room::createSeries(std::string name, Objects series, SeriesOptions options) {
    // A deque that grows at its end leaves its elements in place, so references handed out earlier
    // stay valid.
    return _series.emplace_back(std::move(name), std::move(series), options);
}

StateBoolean& Room::createStateBoolean(bool value) {
    return _flags.emplace_back(value);
}

void Room::startRoom(IDocument& scene, const Action& onComplete) {
    for (const auto& document : _scenes) {
        // A tap stores its object's index in a single byte, so a scene that is too large must be
        // caught before play starts.
        Assert(document->allObjects.size() <= Replay::MOST_OBJECTS_IN_A_DOCUMENT,
               "TODO(Zelmar): Too many objects in document (" + document->name() +
                   ") to save in a byte. Implement VLQ uint saving.");
    }
    const Point middle{Configuration::sceneWidth / 2.0, Configuration::sceneHeight / 2.0};
    _sceneStack->pushIntro(scene, ZoomRecord::onto(middle, INTRO_SCALE));
    Utility::execute(onComplete);
}

void Room::announce(std::string message) {
    dispatchEvent(GameplayEvent(std::move(message)));
}

void Room::onMessage(const std::string& message) {
    // Leaves before the log and the back button as well, so neither follows messages while the
    // room has no parent or its sounds are disabled.
    if (parent() == nullptr || _soundsDisabled) {
        return;
    }
    const std::string* sound = pickSound(message);
    // The sound is picked even at zero volume, because the log below records whether the message
    // has one.
    if (sound != nullptr && Runtime::sound().masterVolume(Configuration::soundGroup) != 0) {
        Runtime::sound().play(*sound, Configuration::soundGroup);
    }
    if (Configuration::debugSoundListEnabled) {
        _soundLogs->add(message, sound != nullptr);
        if (Configuration::debugShowSoundList && Configuration::debugSoundMessages) {
            debugLog(message);
        }
    }
    syncBackButton();
}

const std::string* Room::pickSound(const std::string& message) const {
    for (const auto& table : _soundHandlers) {
        if (const auto* sounds = table->match(message)) {
            // A draw of 0.5 among three sounds gives 1.5, which is cut to index 1. A table that
            // matches with an empty list means silence, and later tables are not asked.
            const auto drawn = static_cast<std::size_t>(Utility::random() * static_cast<double>(sounds->size()));
            return sounds->empty() ? nullptr : &(*sounds)[drawn];
        }
    }
    return nullptr;
}

void Room::changeEnabledState(IFlippable& flippable, bool value, bool animated) {
    if (flippable.enabled() == value) {
        return;
    }
    if (auto* object = dynamic_cast<InteractiveSprite*>(&flippable)) {
        // For an object "door" of the document "hall" the message is "hall.door.show" or
        // "hall.door.hide". Other flippables change without a message.
        announce(object->documentName + "." + object->name() + (value ? ".show" : ".hide"));
        object->changeEnabledState(value, animated);
    } else {
        flippable.setEnabled(value);
    }
}

void Room::delay(double seconds, Action action) {
    // Keeping the handle ties the timer to the room: dispose clears the handles, and the action
    // must not run after that.
    Handle timer = Transition::delay(seconds, std::move(action));
    _handles += std::move(timer);
}

void Room::setBackButtonEnabled(bool enabled) {
    _backButtonEnabled = enabled;
    syncBackButton();
}

void Room::syncBackButton() {
    // Once the room is disposed of, the button and the stack may already be freed, yet
    // setBackButtonEnabled can still be called.
    if (!_wasDisposed) {
        // With a single scene on the stack there is nothing to go back to.
        _backButton->setVisible(_backButtonEnabled && _sceneStack->sceneRecordCount() > 1 &&
                                !_sceneStack->topSceneDisablesBackButton());
    }
}

void Room::setSkin(std::unique_ptr<Skin> skin) {
    _skin = std::move(skin);
    // Noted here so that onFrame refreshes the skin only after a later change of size.
    _skinnedScreenSize = screenSize();
    if (_skin) {
        _skin->attach(*this);
    }
}

void Room::onFrame() {
    // The exchange stores the new size and returns the old one, so each change causes one refresh.
    if (_skin && std::exchange(_skinnedScreenSize, screenSize()) != screenSize()) {
        _skin->refresh();
    }
    const double time = Runtime::now();
    if (!_firstFrameSecond) {
        _firstFrameSecond = std::floor(time);
        // Not before: Continue replays the saved game first, and needs only the pictures of where that ends.
        keepPicturesInReach();
    }
    // The second argument is the time since the first frame's whole second, not since the last
    // frame. If the first frame comes at 12.7, it gets 0.7, and a frame at 14.0 gets 2.0.
    update(time, time - *_firstFrameSecond);
}

void Room::update(double time, double dt) {
    for (const auto& scene : _scenes) {
        scene->update(time, dt);
    }
}

void Room::showRateScreen() {
    if (!_loadingReplay) {
        dispatchEvent(Event(SHOW_RATE_SCREEN));
    }
}

void Room::finishRoom(std::string_view exitEvent) {
    dispatchEvent(Event(exitEvent));
}

void Room::dispose() {
    // The flag is set before anything else, so a second call, even one made during the first, does
    // nothing.
    if (std::exchange(_wasDisposed, true)) {
        return;
    }
    _handles.clear();
    _replayTimer.cancel();
    removeAllChildren();
    // One of the room's own wirings may be running, and has yet to finish with the parts.
    destroyLater(std::shared_ptr<void>(nullptr, [room = Weak<Room>(this)](void*) {
        // A shared_ptr runs its deleter even for a null pointer, so this happens when the deferred
        // destruction comes round. The room itself may be gone by then, hence the weak reference.
        if (room) {
            room->releaseParts();
        }
    }));
}

void Room::releaseParts() {
    // Cleared a second time, since a wiring that was still running after dispose may have added
    // handles or children.
    _handles.clear();
    removeAllChildren();
    _puzzles.clear();
    _series.clear();
    _pauses.clear();
    _moves.clear();
    _sceneLastInReach.clear();
    _foundListeners.clear();
    _soundLogs.reset();
    _levelNumber.reset();
    _actor.reset();
    _inventory.reset();
    _backButton.reset();
    _sceneStack.reset();
    // The scenes own the sprites that the puzzles, series, inventory and stack refer to, so they
    // go after all of these. The package follows last, because the scenes were built with a
    // pointer to it.
    _scenes.clear();
    if (_packageBacking) {
        _packageBacking->dispose();
    }
}

} // namespace quorvane
