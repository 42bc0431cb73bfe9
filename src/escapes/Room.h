// The base of every level: it owns the scenes, the inventory and the record of the player's inputs, and offers the
// vocabulary in which a level script says what a tap does. docs/engine.md is the guide.
#pragma once

#include "escapes/Action.h"
#include "escapes/Actor.h"
#include "escapes/Inventory.h"
#include "escapes/Replay.h"
#include "escapes/RoomOptions.h"
#include "escapes/SceneObjects.h"
#include "escapes/SceneStack.h"
#include "escapes/objects/Series.h"
#include "escapes/objects/StateBoolean.h"
#include "escapes/puzzles/Puzzle.h"
#include "escapes/puzzles/PuzzleOptions.h"
#include "export/ExporterSupportSound.h"
#include "export/IDocument.h"
#include "runtime/Log.h"
#include "util/Utility.h"
#include "util/packageFormats/IPackage.h"

#include <concepts>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quorvane {

class LevelNumber;
class Skin;
class SoundLogs;

class Room : public Sprite {
public:
    static constexpr std::string_view ROOM_FINISHED = "roomFinished";
    /// Raised after every input that `replay()` has taken in.
    static constexpr std::string_view ROOM_CHANGED = "roomChanged";
    static constexpr std::string_view SHOW_RATE_SCREEN = "showRateScreen";

    /// The package may be null. Seeded puzzles add `seed` to their own.
    Room(std::unique_ptr<IPackage> packageBacking, int seed, RoomOptions options = {});
    ~Room() override;

    // Building.

    /// The order of these calls is stored in players' saves.
    template <std::derived_from<IDocument> Document>
    Document& createScene() {
        return static_cast<Document&>(addScene(std::make_unique<Document>(_packageBacking.get())));
    }
    Series& createSeries(std::string name, Objects series, SeriesOptions options = {});
    StateBoolean& createStateBoolean(bool value);
    template <std::derived_from<Puzzle> Kind, typename... Arguments>
    void addPuzzle(Arguments&&... arguments) {
        _puzzles.push_back(std::make_unique<Kind>(*this, std::forward<Arguments>(arguments)...));
    }
    /// The first table that knows a message decides its sound.
    template <std::derived_from<ExporterSupportSound>... Tables>
    void setSoundHandlers() {
        _soundHandlers.clear();
        (_soundHandlers.push_back(std::make_unique<Tables>()), ...);
    }
    void startRoom(IDocument& scene, const Action& onComplete = {});

    // Running.

    /// Raises a `GameplayEvent`. Those of the room's parts can be heard on the room as well.
    void announce(std::string message);
    /// Shows or hides, and announces it, unless there is nothing to change.
    void changeEnabledState(IFlippable& flippable, bool value, bool animated = true);
    /// Runs the action later unless the room is disposed of first, or at once when there is no time to wait.
    void delay(double seconds, Action action);
    void update(double time, double dt);
    void showRateScreen();
    void finishRoom(std::string_view exitEvent = ROOM_FINISHED);
    /// Stops the room and lets go of its parts, which must not be asked for afterwards. It is safe to call from one of
    /// the room's own listeners.
    void dispose();
    bool wasDisposed() const { return _wasDisposed; }

    // Saving.

    const Bytes& replay() const { return _replay.bytes(); }
    /// Plays a stored record into a fresh room, silently and without animation: all at once, or a step every `speed`
    /// milliseconds. It stops at the first step that cannot be taken.
    void loadFromReplay(Bytes replay, int speed = 0);
    bool loadingReplay() const { return _loadingReplay; }

    // Parts and settings.

    /// In the order of their creation.
    const std::vector<std::unique_ptr<IDocument>>& scenes() const { return _scenes; }
    SceneStack& sceneStack() const { return *_sceneStack; }
    Sprite& backButton() const { return *_backButton; }
    Inventory& inventory() const { return *_inventory; }
    /// Null in a room that was built without one.
    Actor* actor() const { return _actor.get(); }
    LevelNumber& levelNumber() const { return *_levelNumber; }
    SoundLogs& soundLogs() const { return *_soundLogs; }
    int seed() const { return _roomSeed; }
    int roomNumber() const { return _roomNumber; }
    void setRoomNumber(int number) { _roomNumber = number; }
    bool soundsDisabled() const { return _soundsDisabled; }
    void setSoundsDisabled(bool disabled) { _soundsDisabled = disabled; }
    bool backButtonEnabled() const { return _backButtonEnabled; }
    void setBackButtonEnabled(bool enabled);
    Skin* skin() const { return _skin.get(); }
    void setSkin(std::unique_ptr<Skin> skin);

    // Wirings: each makes a tap on its first argument do something.

    void actionUse(InteractiveSprite& area, TapAction action, const UseOptions& options = {});
    /// Hides the area before it runs the action.
    void actionRemove(InteractiveSprite& area, TapAction action, Predicate predicate = {});
    /// Hides the target.
    void actionFlip(InteractiveSprite& target, const FlipOptions& options = {});
    /// Hides the target and shows another.
    void actionFlip(InteractiveSprite& target, IFlippable& newTarget, const FlipOptions& options = {});
    /// Each target gives way to the next; `onComplete` runs when the last appears.
    void actionFlipMultiple(const Objects& targets, const UseOptions& options = {});
    void actionMove(InteractiveSprite& target, IDocument& scene, const MoveOptions& options = {});
    void actionTake(InteractiveSprite& target, InteractiveSprite& itemToAdd, const UseOptions& options = {});
    void actionExit(InteractiveSprite& target, const ExitOptions& options = {});
    void actionRedirect(InteractiveSprite& target, InteractiveSprite& redirectedTarget, Predicate predicate = {});

    // What the inventory does by itself.

    /// Selecting the item shows the zoom over the scene, and going back returns the item.
    void actionShowZoom(InteractiveSprite& item, IDocument& zoom, const ShowZoomOptions& options = {});
    void actionCombination(InteractiveSprite& itemA, Optional<InteractiveSprite> itemB, InteractiveSprite& resultItem,
                           Action onCombine = {});

    // Actions, to be run later.

    static Action actionMultiple(std::vector<Action> actions, Predicate predicate = {});
    Action actionAddItem(InteractiveSprite& item);
    Action actionRemoveItem(InteractiveSprite& item, Predicate predicate = {});
    Action actionEnable(Flippables toShow, Predicate predicate = {});
    Action actionDisable(Flippables toHide, Predicate predicate = {});
    Action actionToggle(Flippables toToggle, Predicate predicate = {});
    Action actionPopScene();
    Action actionBackButtonState(bool enabled);
    static Action actionGate(Predicate predicate, Action success, Action fail);
    /// Runs the action of the first gate whose predicate holds.
    static Action actionGateMapping(std::vector<Gate> predicatesAndActions);
    Action actionSeriesNext(Series& series, Action onCorrect = {});
    Action actionSeriesPrevious(Series& series, Action onCorrect = {});
    Action actionSeriesSet(Series& series, InteractiveSprite& target, Action onCorrect = {});
    static Action actionFinishQuest(unsigned id);
    /// The actor says the text `linePrefix`, or else the texts `linePrefix_1`, `linePrefix_2` and so on.
    Action actionActorDeliverLines(const std::string& linePrefix, const LinesOptions& options = {});

    // Predicates.

    /// Holds while the item is selected, and uses it up.
    Predicate predicateItem(InteractiveSprite& item);
    /// Holds while the item is selected, and keeps it.
    Predicate predicateItemMultiUse(InteractiveSprite& item);
    Predicate predicateAnyOfItems(Objects items);
    Predicate predicateNoneOfItems(Objects items);
    Predicate predicateNotItem(InteractiveSprite& item);
    Predicate predicateInInventory(InteractiveSprite& item);
    Predicate predicateNotInInventory(InteractiveSprite& item);
    static Predicate predicateEnabled(const IFlippable& target);
    static Predicate predicateDisabled(const IFlippable& target);
    static Predicate predicateCorrect(const InteractiveSprite& element);
    static Predicate predicateSeriesSelection(const Series& series, const InteractiveSprite& selection);
    /// Holds when the factory's predicate holds for every element: `predicateMultiple(bolts, predicateDisabled)`.
    static Predicate predicateMultiple(const Objects& elements,
                                       const std::function<Predicate(InteractiveSprite&)>& predicate);
    /// Stops at the first that fails, so a predicate that uses an item up belongs last.
    static Predicate predicateAnd(std::vector<Predicate> predicates);

    // Puzzles. The file of each family in puzzles/ gives the rules.

    void actionCombinationLock(const Objects& locks, const SpriteLists& combinations, Action onSolved,
                               const CombinationLockOptions& options = {});
    void actionMultiCombinationLock(const Objects& locks, const SpriteLists& combinations, InteractiveSprite& button,
                                    std::vector<LockSolution> solutions,
                                    const MultiCombinationLockOptions& options = {});
    void actionSequenceLock(const Objects& locks, const Indices& combinations, const Action& onSolved,
                            const SequenceLockOptions& options = {});
    void actionMultiSequenceLock(const Objects& locks, std::vector<LockCode> codes,
                                 const SequenceLockOptions& options = {});
    void actionSimonSays(const Objects& buttons, const Objects& blinks, const Indices& combinations,
                         SimonSaysIndicators indicators, const SimonSaysOptions& options = {});
    void actionItemSequence(InteractiveSprite& target, const Objects& items, const Indices& combinations,
                            Action onSolved, const ItemSequenceOptions& options = {});
    void actionTowerOfHanoi(const SpriteLists& columns, const Objects& areas, const Objects& markers,
                            const SolvedOptions& options = {});
    void actionMemory(const MemoryCards& cardsX, const MemoryCards& cardsY, Action onSolved,
                      const MemoryOptions& options = {});
    void actionRotationLock(InteractiveSprite& left, InteractiveSprite& right, InteractiveSprite& lock, int turns,
                            const std::vector<int>& combinations, const UseOptions& options = {});
    void actionRotationInteraction(const Objects& elements, int turns, const RotationOptions& options = {});
    void actionRotationSequence(const Objects& buttons, InteractiveSprite& rotatingElement, const Indices& sequence,
                                const UseOptions& options = {});
    void actionSwapInteraction(const Objects& elements, InteractiveSprite& marker, const SwapOptions& options = {});
    void actionSwapInteractionPattern(const Objects& elements, InteractiveSprite& marker,
                                      const std::vector<int>& correctTable, const SwapOptions& options = {});
    Action actionShuffle(const Objects& elements, const ShuffleOptions& options = {}) const;
    void actionSwapInteractionAdjecent(const Objects& elements, const SlidingGrid& grid, InteractiveSprite& marker,
                                       const UseOptions& options = {});
    void actionConsoleInteraction(const Objects& buttons, const SpriteLists& display,
                                  const ConsoleOptions& options = {});
    void actionConnectionInteraction(const Objects& sources, const Objects& destinations,
                                     const SpriteLists& connections, InteractiveSprite& marker,
                                     const UseOptions& options = {});
    void actionExpand(InteractiveSprite& target, const Objects& pieces, const UseOptions& options = {});
    void actionSpotDifference(const Objects& spots, const Objects& markers, const UseOptions& options = {});
    void actionListLayers(const Objects& layers, InteractiveSprite& area, Predicate predicate = {});
    void actionExchangePuzzle(const Objects& spots, const SpriteLists& individualElements,
                              const Objects& itemCollection, Action onComplete, Predicate predicate = {});
    void actionPile(const Objects& surroundingParts, const Objects& partsOnPile, InteractiveSprite& pileArea,
                    InteractiveSprite& marker, const UseOptions& options = {});
    void actionPutBackPieces(const Objects& pieces, const Objects& spots, const SpriteLists& placedPieces,
                             InteractiveSprite& marker, const PlacementOptions& options = {});
    void actionPutSequence(const Objects& pieces, InteractiveSprite& spot, const SpriteLists& placedPieces,
                           InteractiveSprite& marker, const PlacementOptions& options = {});

    // Collectibles.

    Action actionDiamondFound(int id, Optional<InteractiveSprite> target);
    /// For one that was found in an earlier game: does in silence what finding it would do.
    void markDiamondAsFound(int id);
    bool wasDiamondFound(int id) const { return _found.contains(id); }

protected:
    void actionDiamond(int id, InteractiveSprite& target, const UseOptions& options = {});
    void actionDiamondWasFoundBefore(int id, Action onFound);

    /// While the pause lasts, a tap on the object is announced but neither recorded nor acted on. A replay has no
    /// pauses, so it would act on a recorded one.
    void turnAwayTaps(InteractiveSprite& object, Predicate isPaused);
    /// Under a debugger, a right click on the object runs the callback.
    void debugTrigger(InteractiveSprite& sprite, const Action& callback);
    static bool evaluatePredicate(const Predicate& predicate) { return !predicate || predicate(); }

private:
    friend class Puzzle;

    enum class Recording { Recorded, LeftToRedirectedTap };

    static Action when(Predicate predicate, Action action);
    Action changeEach(Flippables flippables, Predicate predicate, bool (*newState)(bool enabled));
    Action actionLine(const std::string& id, bool tapToContinue, Action continuation);
    void flyToInventory(const InteractiveSprite& item, Point start);
    void rememberDiamond(int id);

    IDocument& addScene(std::unique_ptr<IDocument> scene);
    template <typename Part>
    std::unique_ptr<Part> addPart();
    void onFrame();
    void onMessage(const std::string& message);
    /// Null when no table knows the message.
    const std::string* pickSound(const std::string& message) const;
    void syncBackButton();
    void releaseParts();

    void assignClickEvent(InteractiveSprite& target, Action handler, Recording recording = Recording::Recorded);
    bool isTurnedAway(const InteractiveSprite& object) const;
    void recordTap(const InteractiveSprite& object);
    void goBack();
    void raiseChanged();

    /// Takes up to `count` steps, and tells whether any are left to take.
    bool applySteps(ReplayReader& reader, std::size_t count);
    bool applyStep(const ReplayStep& step);
    bool replayTap(const IDocument& scene, InteractiveSprite& object);

    /// The items, the scenes on the stack and those that a tap on the top scene leads to.
    std::set<const IDocument*> scenesInReach() const;
    /// Decodes the pictures of the scenes in reach on the workers, and lets go of those long out of reach.
    void keepPicturesInReach();
    static void decodeSoon(const SharedBitmapData& picture);

    std::unique_ptr<IPackage> _packageBacking;
    int _roomSeed;
    int _roomNumber = 0;
    bool _wasDisposed = false;

    std::vector<std::unique_ptr<IDocument>> _scenes;
    std::map<std::string, std::size_t> _sceneIndices;
    std::unique_ptr<SceneStack> _sceneStack;
    std::unique_ptr<Sprite> _backButton;
    bool _backButtonEnabled = true;
    std::unique_ptr<Inventory> _inventory;
    std::unique_ptr<Actor> _actor;
    std::unique_ptr<LevelNumber> _levelNumber;
    std::unique_ptr<SoundLogs> _soundLogs;
    std::unique_ptr<Skin> _skin;
    Size _skinnedScreenSize;

    std::vector<std::unique_ptr<ExporterSupportSound>> _soundHandlers;
    bool _soundsDisabled = false;

    std::vector<std::unique_ptr<Puzzle>> _puzzles;
    std::deque<Series> _series;
    std::deque<StateBoolean> _flags;
    std::multimap<const DisplayObject*, Predicate> _pauses;
    /// For each hot spot, the scenes that it leads to.
    std::multimap<const DisplayObject*, const IDocument*> _moves;
    std::set<int> _found;
    std::multimap<int, Action> _foundListeners;

    Replay _replay;
    bool _loadingReplay = false;
    Handle _replayTimer;

    std::optional<double> _firstFrameSecond;
    /// When each scene whose pictures are kept decoded was last in reach.
    std::map<const IDocument*, double> _sceneLastInReach;
    /// Every listener, timer and frame handler that calls into the room.
    Handles _handles;
};

} // namespace quorvane
