// The one seam between the game and a machine. A port implements these interfaces, and draws the stage.
#pragma once

#include "runtime/device/IDownloads.h"
#include "runtime/device/IFiles.h"
#include "runtime/device/IRecords.h"
#include "runtime/device/ISpeaker.h"
#include "runtime/device/ISystem.h"
#include "runtime/device/ITextMeasurer.h"
#include "runtime/device/IWorkers.h"
#include "runtime/time/Clock.h"

namespace quorvane {

struct Device {
    IClock& clock;
    IRecords& records;
    IFiles& files;
    ISpeaker& speaker;
    ITextMeasurer& textMeasurer;
    IDownloads& downloads;
    IWorkers& workers;
    ISystem& system;
};

} // namespace quorvane
