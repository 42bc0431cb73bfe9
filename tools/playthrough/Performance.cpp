/*
 * Plays a script step by step: take() hands each step to the `Player`, whose callback makes the
 * inputs, or to one of the performer's hooks. Each input leaves a pause owing, which is paid
 * before the next input or step, or at the end.
 */
#include "playthrough/Performance.h"

#include "player/Player.h"
#include "util/Utility.h"

#include <utility>

namespace quorvane::playthrough {
namespace {

void take(const Step& step, Player& player, const Performer& performer) {
    switch (step.kind) {
    case Step::Kind::Tap:
        player.tap(step.name);
        break;
    case Step::Kind::Select:
        player.select(step.name);
        break;
    case Step::Kind::Combine:
        // With the second item in hand, the first tap would combine them already.
        if (player.selectedItem() == step.other) {
            player.deselect();
        }
        player.combine(step.name, step.other);
        break;
    case Step::Kind::Back:
        player.back();
        break;
    case Step::Kind::BackTo:
        player.backTo(step.name);
        break;
    case Step::Kind::Study:
        Utility::execute(performer.study);
        break;
    case Step::Kind::QuestDone:
        Utility::execute(performer.questDone, step.quest);
        break;
    }
}

} // namespace

void perform(const Script& script, Room& room, const Performer& performer) {
    bool owesPause = false;
    const auto pause = [&] {
        if (std::exchange(owesPause, false)) {
            Utility::execute(performer.pause);
        }
    };
    Player player(room, {}, [&](InteractiveObject& target) {
        pause();
        performer.tap(target);
        owesPause = true;
    });

    for (const Step& step : script.steps()) {
        // A hurried step cancels the pause that the input before it left owing. The callback pays
        // as well, because one step, such as a way back, may take several inputs.
        owesPause = owesPause && !step.hurried;
        pause();
        take(step, player, performer);
    }
    pause();
}

} // namespace quorvane::playthrough
