// The rendered clips against the sound tables, decoded by the library that the game plays them with.

#include "generated/level1/roomSounds.h"
#include "generated/screens/menuSounds.h"
#include "runtime/Runtime.h"
#include "support/Directories.h"
#include "support/RuntimeTest.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numeric>
#include <span>

namespace quorvane {
namespace {

// Opens the mixer on a silent driver, collects the names that the sound tables register and holds
// them against the clip directory. One test compares the two sets of names; the other decodes each
// clip into a thinned list of samples, checks its peak and correlates it with the clips heard
// before. `decode` depends on the device format that `SetUp` requests.
constexpr int SAMPLE_RATE = 48000;
/// Every sixteenth sample is plenty for telling clips apart.
constexpr std::size_t STRIDE = 16;
constexpr float QUIETEST_PEAK = 0.05F;
constexpr double GREATEST_LIKENESS = 0.5;

using Samples = std::vector<float>;

std::filesystem::path clipDirectory() {
    return sourceDirectory() + "/audio/rendered";
}

/// Empty when the clip cannot be decoded.
Samples decode(const std::string& name) {
    const std::filesystem::path path = clipDirectory() / (name + ".ogg");
    const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
    Samples samples;
    if (chunk) {
        // The mixer converts a clip to the format of the open device, here mono 32-bit floats.
        // `alen` counts bytes, hence the division.
        const std::span all(reinterpret_cast<const float*>(chunk->abuf), chunk->alen / sizeof(float));
        for (std::size_t index = 0; index < all.size(); index += STRIDE) {
            samples.push_back(all[index]);
        }
    }
    return samples;
}

/// The correlation of two waveforms over the length of the shorter: 1 for a copy at any volume.
double likeness(const Samples& first, const Samples& second) {
    const auto length = static_cast<std::ptrdiff_t>(std::min(first.size(), second.size()));
    const auto product = [length](const Samples& left, const Samples& right) {
        return std::inner_product(left.data(), left.data() + length, right.data(), 0.0);
    };
    // For (1, 2) and (-2, -4) the products are -10, 5 and 20, which gives 10 / sqrt(100) = 1, so
    // an inverted copy is recognised as well.
    return std::abs(product(first, second)) / std::sqrt(product(first, first) * product(second, second));
}

class Clips : public RuntimeTest {
protected:
    void SetUp() override {
        // The dummy driver needs no sound hardware, and the override priority beats a driver named
        // in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // The closing 0 allows no deviation from the requested format, on which the cast in
        // `decode` relies.
        ASSERT_EQ(Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_F32SYS, 1, 1024, nullptr, 0), 0) << Mix_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    static const std::set<std::string>& registeredNames() {
        // The tables are constructed just to have their names registered before the set is read.
        const SoundsMusic music;
        const SoundsMenu menu;
        const SoundsCommon common;
        const SoundsRoom1 rooms;
        return Runtime::sound().registeredSounds();
    }
};

TEST_F(Clips, EveryRegisteredNameHasAClipAndNoClipIsUnused) {
    std::set<std::string> rendered;
    for (const auto& file : std::filesystem::directory_iterator(clipDirectory())) {
        rendered.insert(file.path().stem());
    }
    // Equality works both ways: a name without a clip fails, and so does a clip without a name.
    EXPECT_THAT(rendered, testing::ContainerEq(registeredNames()));
}

TEST_F(Clips, EachDecodesIsAudibleAndIsUnlikeEveryOther) {
    std::map<std::string, Samples> heard;
    for (const std::string& name : registeredNames()) {
        Samples samples = decode(name);
        // This has to stop the test, since the maximum of an empty range is undefined.
        ASSERT_FALSE(samples.empty()) << name << ": " << Mix_GetError();
        ASSERT_GT(std::ranges::max(samples), QUIETEST_PEAK) << name;
        // Comparing with earlier clips alone meets each pair once: four clips make six
        // comparisons.
        for (const auto& [otherName, otherSamples] : heard) {
            EXPECT_LT(likeness(samples, otherSamples), GREATEST_LIKENESS) << name << " and " << otherName;
        }
        heard.emplace(name, std::move(samples));
    }
}

} // namespace
} // namespace quorvane
