// A text file of any bytes in the place of the English texts, loaded as the game loads its language at start-up.
#include "game/GameMain.h"
#include "support/FixtureRun.h"
#include "support/FoundationTest.h"

namespace quorvane {
namespace {

class TextFile : public FoundationTest {
public:
    explicit TextFile(FuzzedInput input) {
        device.files.put(dataDirectory + "/Text/English.yaml", {input.begin(), input.end()});
    }

    void TestBody() override {
        GameMain::init();
        require(Language::shared().activeLanguage() == "English", "a text file that is there is loaded");
        Language::shared().recommendedFontSize();
        for (const char* key : {"fontSize", "mPlay", "a", "ab", "", "{", "}"}) {
            const std::string missing = "[ERROR] Line does not exist in language: " + std::string(key);
            require(Language::shared().lineExists(key) || Language::shared().getText(key) == missing,
                    "a text is given or named as missing");
        }
    }
};

} // namespace
} // namespace quorvane

FUZZ_WITH(quorvane::TextFile)
