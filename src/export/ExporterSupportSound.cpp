/*
 * Keeps patterns with their sounds in order of definition and looks messages up in them. The first
 * match wins, so a narrow pattern must be defined before a broader one that covers it.
 */
#include "export/ExporterSupportSound.h"

#include "language/Language.h"
#include "runtime/Runtime.h"

namespace quorvane {

const SoundNames* ExporterSupportSound::match(std::string_view message) const {
    const Combination::Parts parts = Combination::prepareForMatch(message);
    for (const Combination& combination : _combinations) {
        if (combination.match(parts)) {
            return &combination.sounds();
        }
    }
    return nullptr;
}

void ExporterSupportSound::registerSound(const char* name) {
    Runtime::sound().registerSound(name);
}

void ExporterSupportSound::defineSounds(const char* pattern, std::initializer_list<const char*> sounds) {
    // One list is shared by all expansions of the pattern.
    const auto names = std::make_shared<const SoundNames>(sounds.begin(), sounds.end());
    for (const std::string& expansion : Language::getLineCombinations(pattern)) {
        _combinations.emplace_back(expansion, names);
    }
}

} // namespace quorvane
