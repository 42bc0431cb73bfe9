/*
 * Wires a test room in which each kind of puzzle can be played and its outcome observed. The
 * constructor draws the scenes, then the wire methods connect objects to actions, and at last the
 * room starts in the hall. addSideRoom gives each puzzle scene the next free door of the corridor.
 * milestone makes the actions that note an outcome by name and finish a quest. The puzzles share
 * one predicate, so switching power off stops them all.
 */
#include "workshop/Workshop.h"

#include "escapes/Quests.h"
#include "workshop/Blocks.h"

namespace quorvane {

// Members are initialised in the order of the header, whatever the order here: power and the tools
// first, then the hall and the corridor, then the predicate that reads power.
Workshop::Workshop(std::unique_ptr<IPackage> package, int seed)
    : Room(std::move(package), seed, {.needsActor = true}), _hall(createBlockScene<Hall>(*this)),
      _corridor(createBlockScene<Corridor>(*this)) {
    // Quests are kept outside the room, and milestone numbers its own from 0. Those of an earlier
    // workshop must go before the wiring adds new ones.
    Quests::clearAllQuests();
    drawAsIcons(_tools);
    // The order of these calls decides which door leads to which scene, because doors are handed
    // out in turn.
    wireHall();
    wireCellar();
    wireLocks();
    wireGames();
    wireRotationsAndSwaps();
    wirePanels();
    wirePlacements();
    startRoom(_hall);
}

template <typename Document>
Document& Workshop::addSideRoom(const MoveOptions& options) {
    auto& scene = createBlockScene<Document>(*this);
    // The number of doors in use is the index of the next one, so the first side room takes door
    // 0. This needs a different name for each scene: a repeated name would not enlarge the map,
    // and the next scene would get the same door.
    InteractiveSprite& door = *_corridor.doorCollection.at(_doors.size());
    _doors[scene.name()] = door.name();
    actionMove(door, scene, options);
    return scene;
}

Action Workshop::milestone(const std::string& name) {
    // The number is read before the name is added, so a quest's number is also its index in the
    // list of milestones.
    const auto quest = static_cast<unsigned>(_milestones.size());
    _milestones.push_back(name);
    Quests::addQuest(quest, name);
    // The name is added on every run of the action, so `happened` can hold it more than once. The
    // action keeps a pointer to this room and must not run after the room is gone.
    return actionMultiple({actionFinishQuest(quest), [this, name] { happened.push_back(name); }});
}

void Workshop::wireHall() {
    auto& shelf = createBlockScene<Shelf>(*this);
    auto& closeup = createBlockScene<Closeup>(*this);

    actionTake(_hall.stick, _tools.stick);
    actionTake(_hall.hook, _tools.hook);
    // A chain starts here: stick and hook make the rod, the rod is needed for the key on the
    // shelf, and the key for the chest.
    actionCombination(_tools.stick, _tools.hook, _tools.rod, milestone("rod"));
    actionMove(_hall.shelf, shelf);
    actionMove(shelf.hall, _hall);
    actionTake(shelf.key, _tools.key, {.predicate = predicateItemMultiUse(_tools.rod)});
    actionFlip(_hall.chest, _hall.chestOpen, {.predicate = predicateItem(_tools.key)});

    actionTake(_hall.note, _tools.note);
    actionShowZoom(_tools.note, closeup, {.onHide = milestone("note read")});
    // A second way to the scene that the shelf already opens, this time with the transparent
    // option.
    actionMove(_hall.peephole, shelf, {.transparent = true});
    actionMove(_hall.corridor, _corridor);
    actionUse(_hall.guard, actionActorDeliverLines("guard", {.onComplete = milestone("guard heard")}));
    // The handle and the drawer have separate milestones, which shows which of the two took a tap.
    actionUse(_hall.drawer_handle, milestone("handle"));
    actionUse(_hall.drawer, milestone("drawer"));

    // The wall carries three wirings, and `_blows` decides which one applies, so each tap enables
    // one crack. They are added in falling order on purpose: with 0 first, a tap that ran them in
    // turn would raise the count to 1 and then satisfy the next one as well. After the third blow
    // none applies.
    for (const int blows : {2, 1, 0}) {
        actionUse(_hall.wall, actionEnable({*_hall.crackCollection[blows]}),
                  {.predicate = [this, blows] { return _blows == blows; }, .onComplete = [this] { ++_blows; }});
    }
}

void Workshop::wireCellar() {
    // With the back button disabled, the cellar is left through its own door to the hall.
    auto& cellar = addSideRoom<Cellar>({.disablesBackButton = true});
    actionMove(cellar.hall, _hall, {.onComplete = milestone("short cut")});
    actionUse(cellar.bell, milestone("bell"));
    // The rope has no milestone of its own; pulling it counts as ringing the bell.
    actionRedirect(cellar.rope, cellar.bell);
    // Both arrows work on this one series and so share its current page.
    Series& book = createSeries("Book", cellar.pageCollection, {.repeat = false});
    actionUse(cellar.next, actionSeriesNext(book, milestone("last page")));
    actionUse(cellar.previous, actionSeriesPrevious(book));
}

void Workshop::wireLocks() {
    auto& wheels = addSideRoom<WheelLock>();
    actionCombinationLock(wheels.lockCollection, wheels.lockCollection_sCollection, milestone("wheels"),
                          {.name = "Wheels", .predicate = _isPowered});

    auto& board = addSideRoom<Switchboard>();
    // The lock has two solutions. The first, {1, 0}, has an action for being solved, one for the
    // way to it and one for the way from it; the second, {1, 1}, has only the first kind.
    actionMultiCombinationLock(board.lockCollection, board.lockCollection_sCollection, board.button,
                               {{{1, 0}, milestone("left"), milestone("to left"), milestone("from left")},
                                {.states = {1, 1}, .onSolved = milestone("both")}},
                               {.predicate = _isPowered, .animate = true});

    auto& keys = addSideRoom<KeyLock>();
    // The first button is wanted twice in a row, so a repeated press has to count.
    actionSequenceLock(keys.buttonCollection, {0, 0, 2}, milestone("keys"),
                       {.predicate = _isPowered, .blinks = keys.blinkCollection});

    auto& intercom = addSideRoom<Intercom>();
    // The codes differ in length, and neither begins or ends with the other, so entering one does
    // not complete the other on the way.
    actionMultiSequenceLock(intercom.buttonCollection,
                            {{{1, 1}, milestone("short code")}, {{2, 1, 0}, milestone("long code")}},
                            {.predicate = _isPowered, .blinks = intercom.blinkCollection, .blinkStayVisible = true});

    auto& altar = addSideRoom<Altar>();
    // The box is the only source of both gems, so it must be opened before the altar can be
    // solved.
    actionRemove(altar.box, actionMultiple({actionAddItem(_tools.gem1), actionAddItem(_tools.gem2)}));
    // The order {1, 0} asks for the second gem of the collection before the first.
    actionItemSequence(altar.bowl, _tools.gemCollection, {1, 0}, milestone("altar"),
                       {.predicate = _isPowered, .onFail = milestone("wrong gem")});
}

void Workshop::wireGames() {
    auto& simon = addSideRoom<Simon>();
    actionSimonSays(simon.buttonCollection, simon.blinkCollection, {0, 1, 2},
                    {simon.confirm, simon.fail, simon.success},
                    {.predicate = _isPowered, .onSolved = milestone("simon"), .blinkTimeMultiplier = 0.5});

    auto& hanoi = addSideRoom<Hanoi>();
    actionTowerOfHanoi(hanoi.columnCollection_wCollection, hanoi.columnCollection, hanoi.markerCollection,
                       {.predicate = _isPowered, .onSolved = milestone("hanoi")});

    // Pairs and HardPairs are separate types with the same member names, hence a generic lambda.
    // Tiles are given as two matching lists, X and Y.
    const auto wirePairs = [this](auto& table, const std::string& name, bool hard) {
        actionMemory({table.tileXCollection, table.tileXCollection_sCollection},
                     {table.tileYCollection, table.tileYCollection_sCollection}, milestone(name),
                     {.predicate = _isPowered, .hard = hard});
    };
    wirePairs(addSideRoom<Pairs>(), "pairs", false);
    wirePairs(addSideRoom<HardPairs>(), "hard pairs", true);

    auto& garden = addSideRoom<Garden>();
    // These options are given by position, the predicate first and the milestone second, so their
    // order must follow the fields of the options type.
    actionExpand(garden.seed, garden.leafCollection, {_isPowered, milestone("plant")});
    actionSpotDifference(garden.spotCollection, garden.ringCollection, {_isPowered, milestone("spots")});
    // Peeling the onion has no milestone, so it leaves no trace in `happened`.
    actionListLayers(garden.skinCollection, garden.onion, _isPowered);
}

void Workshop::wireRotationsAndSwaps() {
    auto& safe = addSideRoom<Safe>();
    actionRotationLock(safe.left, safe.right, safe.dial, 8, {6, 1}, {_isPowered, milestone("safe")});

    auto& pipes = addSideRoom<Pipes>();
    actionRotationInteraction(pipes.pipeCollection, 4, {_isPowered, milestone("pipes")});

    auto& compass = addSideRoom<Compass>();
    actionRotationSequence(compass.buttonCollection, compass.needle, {3, 1}, {_isPowered, milestone("compass")});

    auto& plugs = addSideRoom<Plugs>();
    actionSwapInteraction(plugs.plugCollection, plugs.marker, {_isPowered, milestone("plugs"), 6});

    auto& mosaic = addSideRoom<Mosaic>();
    actionSwapInteractionPattern(mosaic.stoneCollection, mosaic.marker, {1, 1, 2, 2},
                                 {_isPowered, milestone("mosaic"), 6});
    // Shuffling the cups reports nothing either and only depends on power.
    actionUse(mosaic.shake, actionShuffle(mosaic.cupCollection, {_isPowered}));

    auto& slider = addSideRoom<Slider>();
    constexpr int ANY = SlidingGrid::ANYTHING;
    // The tiles start as 1 2 over 2 and a gap, and the goal fixes only the right column, 1 above
    // 2. Two moves solve it: the upper 2 slides down, then the 1 slides right. The cells marked
    // ANY may hold anything.
    actionSwapInteractionAdjecent(slider.tileCollection, {2, {1, 2, 2, SlidingGrid::EMPTY}, {ANY, 1, ANY, 2}},
                                  slider.marker, {_isPowered, milestone("slider")});
}

void Workshop::wirePanels() {
    auto& console = addSideRoom<Console>();
    // This console names no buttons for confirming or cancelling, and solving it also leaves the
    // scene. The full console below supplies those buttons and stays open.
    actionConsoleInteraction(
        console.buttonCollection, console.displayCollection_sCollection,
        {.predicate = _isPowered, .onComplete = actionMultiple({milestone("console"), actionPopScene()})});

    auto& full = addSideRoom<FullConsole>();
    actionConsoleInteraction(
        full.buttonCollection, full.displayCollection_sCollection,
        {full.ok, full.cancel, full.backspace, full.fail, full.success, _isPowered, milestone("full console")});

    auto& cables = addSideRoom<Cables>();
    actionConnectionInteraction(cables.sourceCollection, cables.socketCollection, cables.linkCollection_toCollection,
                                cables.marker, {_isPowered, milestone("cables")});
}

void Workshop::wirePlacements() {
    auto& pegboard = addSideRoom<Pegboard>();
    // The pegs come only from this box, just as the gems do from theirs.
    actionRemove(pegboard.box, actionMultiple({actionAddItem(_tools.peg1), actionAddItem(_tools.peg2)}));
    actionExchangePuzzle(pegboard.holeCollection, pegboard.holeCollection_pegCollection, _tools.pegCollection,
                         milestone("pegs"), _isPowered);

    auto& plates = addSideRoom<Plates>();
    actionPile(plates.plateCollection, plates.pile_plateCollection, plates.pile, plates.marker,
               {_isPowered, milestone("plates")});

    auto& jigsaw = addSideRoom<Jigsaw>();
    // Animation is off for this puzzle.
    actionPutBackPieces(jigsaw.pieceCollection, jigsaw.spotCollection, jigsaw.laidCollection_pieceCollection,
                        jigsaw.marker, {.predicate = _isPowered, .onComplete = milestone("jigsaw"), .animate = false});

    auto& sandwich = addSideRoom<Sandwich>();
    actionPutSequence(sandwich.pieceCollection, sandwich.spot, sandwich.laidCollection_pieceCollection, sandwich.marker,
                      {_isPowered, milestone("sandwich")});
}

} // namespace quorvane
