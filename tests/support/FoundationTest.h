// A fresh runtime with every service from util to export as it is at start-up, on the GooglePlay platform and with an
// empty data directory. A test program that uses it links `export` and `save`.
#pragma once

#include "core/Configuration.h"
#include "export/ExporterSupport.h"
#include "language/Language.h"
#include "save/Levels.h"
#include "save/Save.h"
#include "support/RuntimeTest.h"
#include "util/Platform.h"
#include "util/Publisher.h"
#include "util/animation/Transition.h"
#include "util/packageFormats/SwfPackage.h"

namespace quorvane {

class FoundationTest : public RuntimeTest {
protected:
    FoundationTest() {
        Platform::reset();
        Publisher::reset();
        Language::reset();
        Configuration::reset();
        Transition::enabled = true;
        SwfPackage::clearCache();
        Save::reset();
        Levels::doesRoomExist = {};
        ExporterSupport::reset();

        Platform::init(Platform::GOOGLE_PLAY);
        device.files.put(dataDirectory + "/.keep", "");
    }

    const std::string dataDirectory = device.files.applicationDirectory() + "/Data";
};

} // namespace quorvane
