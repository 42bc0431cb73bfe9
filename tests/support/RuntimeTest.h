// The root of every test fixture: a fresh runtime on a fresh fake device.
//
// Each layer that adds process-wide services derives a fixture from the one beneath it and resets them in its
// constructor, so a test only ever names the fixture of its own layer.
#pragma once

#include "runtime/Runtime.h"
#include "support/FakeDevice.h"

#include <gtest/gtest.h>

namespace quorvane {

class RuntimeTest : public testing::Test {
protected:
    /// Lets time pass. Loads and downloads finish at its very start, so `advance(0)` completes them.
    void advance(double seconds) { device.clock.advance(seconds); }

    /// Presses and releases the pointer at a point of the stage.
    void tap(Point point) {
        stage.pressPointer(point);
        stage.releasePointer(point);
    }

    FakeDevice device;
    Runtime runtime{device.interfaces()};
    Stage& stage = Runtime::stage();
};

} // namespace quorvane
