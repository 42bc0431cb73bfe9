// Room 10: three valves stop the two streams and open the gate, and each leads to the wheel of the next.
#include "game/level2/Room2.h"

namespace quorvane {

void Room2::wireSewer() {
    actionMove(_gymSewer.sewerLidOpen, _sewer, {.onComplete = actionFinishQuest(7), .disablesBackButton = true});
    actionTake(_sewer.vaveCircle, _items.vaveCircle);
    actionTake(_sewer.crowbar, _items.crowbar);

    actionMove(_sewer.shaft1, _shaft1,
               {.predicate = predicateDisabled(_sewer.water1), .onComplete = actionFinishQuest(8)});
    actionMove(_shaft1.moveCloser, _shaftZoom);
    // The cover takes two steps: turning the circle only nudges it, and the crowbar then opens it
    // and brings up the triangle wheel.
    const Action loosenCover =
        actionMultiple({actionPopScene(), actionToggle({_shaft1.moveCloser, _shaft1.shaftNudged})});
    actionRotationInteraction(_shaftZoom.circleCollection, 8, {.onComplete = loosenCover});
    actionFlip(_shaft1.shaftNudged, _shaft1.shaftOpen,
               {.predicate = predicateItem(_items.crowbar), .onComplete = actionToggle({_shaft1.gate2Key})});
    actionTake(_shaft1.gate2Key, _items.vaveTriangle, {.onComplete = actionFinishQuest(9)});

    // Stopping this stream takes valve 2, whose triangle wheel lies in the first shaft, so the
    // shafts can only be done in this order.
    actionMove(_sewer.shaft2, _shaft2,
               {.predicate = predicateDisabled(_sewer.water2), .onComplete = actionFinishQuest(10)});
    actionTake(_shaft2.tool, _items.wrench);
    actionTake(_shaft2.vaveSquare, _items.vaveSquare);
}

void Room2::wireValves() {
    actionMove(_sewer.control, _control);

    actionFlip(_control.putVave1, _control.vave1, {.predicate = predicateItem(_items.vaveCircle)});
    actionFlip(_control.putVave2, _control.vave2, {.predicate = predicateItem(_items.vaveTriangle)});
    // The square wheel alone is not enough, as the hatch must be off too. The wrench for its bolts
    // lies in the same shaft as the wheel.
    actionFlip(_control.putVave3, _control.vave3,
               {.predicate = predicateAnd({predicateDisabled(_control.hatch), predicateItem(_items.vaveSquare)})});

    Series& circleSeries = createSeries("vaveCircleSeries", _control.vave1_sCollection);
    Series& triangleSeries = createSeries("vaveTriangleSeries", _control.vave2_sCollection);
    Series& squareSeries = createSeries("vaveSquareSeries", _control.vave3_sCollection);
    // The series steps first and the check follows, so the check reads the valve's new position.
    actionUse(_control.vave1, actionSeriesNext(circleSeries), {.onComplete = onVaveRotate()});
    actionUse(_control.vave2, actionSeriesNext(triangleSeries), {.onComplete = onVaveRotate()});
    actionUse(_control.vave3, actionSeriesNext(squareSeries), {.onComplete = onVaveRotate()});

    // Runs after each bolt but acts only when the whole collection is disabled. Until then the
    // wrench must stay, since the remaining bolts need it.
    const Action boltRemoved = actionMultiple({actionRemoveItem(_items.wrench), actionDisable({_control.hatch})},
                                              predicateMultiple(_control.boltCollection, predicateDisabled));
    for (InteractiveSprite* bolt : _control.boltCollection) {
        actionRemove(*bolt, boltRemoved, predicateItemMultiUse(_items.wrench));
    }
}

/// A valve without its wheel reads as state 1, which is why no setting asks for that state.
Action Room2::onVaveRotate() {
    const auto valvesShow = [](const Objects& states) { return predicateMultiple(states, predicateEnabled); };
    const Flippables firstStream{_sewer.water1, _sewer.water1Smoke};
    const Flippables secondStream{_sewer.water2, _sewer.water2Smoke};
    const Flippables gate{_sewer.gateOpen};

    // Valve 1 has to stand at 4 for the first stream, 2 for the second and 6 for the gate, so only
    // one of the three can be had at a time. Turning it from 4 to 2 starts the first stream again
    // and, with valve 2 at 5, stops the second. Without the second branch of each check, water
    // once stopped would never come back.
    return actionMultiple({
        actionGate(valvesShow({_control.vave1_s4}), actionDisable(firstStream), actionEnable(firstStream)),
        actionGate(valvesShow({_control.vave1_s2, _control.vave2_s5}), actionDisable(secondStream),
                   actionEnable(secondStream)),
        actionGate(valvesShow({_control.vave1_s6, _control.vave2_s3, _control.vave3_s4}), actionEnable(gate),
                   actionDisable(gate)),
    });
}

} // namespace quorvane
