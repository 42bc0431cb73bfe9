// The one table of animation durations, in seconds. A duration is 0 while its class of animation is switched off.
#pragma once

namespace quorvane {

class Duration {
public:
    /// Everything but a replay.
    static bool essentialAnimationEnabled();
    static bool lowCostAnimationEnabled();
    /// The player's animation option.
    static bool expensiveAnimationEnabled();

    static double sceneZoom() { return expensive(1); }
    static double sceneFade() { return expensive(2); }
    static double sceneZoomFade() { return expensive(0.5); }
    static double sceneFadeBack() { return expensive(0.5); }
    static double outro() { return expensive(1); }
    static double intro() { return expensive(2); }

    static double itemPickup() { return lowCost(0.5); }
    static double itemPickupBlink() { return lowCost(0.4); }
    static double itemRemove() { return lowCost(0.5); }

    static double spriteFade() { return essential(0.5); }
    static double sequenceBlink() { return essential(0.4); }
    static double memoryFlip() { return essential(0.3); }
    static double levelButtonMove() { return essential(0.3); }
    static double consoleBlink() { return essential(0.3); }
    static double puzzleRotation() { return essential(0.5); }
    static double puzzleSwap() { return essential(0.5); }

private:
    static double essential(double seconds) { return essentialAnimationEnabled() ? seconds : 0; }
    static double lowCost(double seconds) { return lowCostAnimationEnabled() ? seconds : 0; }
    static double expensive(double seconds) { return expensiveAnimationEnabled() ? seconds : 0; }
};

} // namespace quorvane
