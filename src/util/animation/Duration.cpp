/*
 * Low-cost and expensive animation need their own configuration switch besides
 * `Transition::enabled`, so turning transitions off makes the three answers false at once.
 */
#include "util/animation/Duration.h"

#include "core/Configuration.h"
#include "util/animation/Transition.h"

namespace quorvane {

bool Duration::essentialAnimationEnabled() {
    return Transition::enabled;
}

bool Duration::lowCostAnimationEnabled() {
    return Configuration::lowCostAnimation && Transition::enabled;
}

bool Duration::expensiveAnimationEnabled() {
    return Configuration::expensiveAnimation && Transition::enabled;
}

} // namespace quorvane
