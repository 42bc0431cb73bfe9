/*
 * Plays sounds through the real mixer into a file and checks the sum that comes out. The fixture
 * selects SDL's disk driver and writes two clips of constant level, Music at 0.25 and Bang at 0.5,
 * so a mix is a plain addition. The tests drive a MixerSpeaker and then sample the output file,
 * which has to keep growing meanwhile, so the speaker must stay alive while they listen.
 */
#include "host/device/DiskFiles.h"
#include "host/sound/MixerSpeaker.h"
#include "support/Directories.h"
#include "support/RuntimeTest.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <thread>

namespace quorvane {
namespace {

/// Listens to the real mixer through SDL's disk driver. Its sounds are steady levels, so that sums can be read off.
class Sound : public RuntimeTest {
protected:
    Sound() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        writeSteadySound("Music", 0.1, 0.25F);
        writeSteadySound("Bang", 60, 0.5F);
    }

    /// The mixer goes by a file's content, so a WAV can stand in for an Ogg.
    void writeSteadySound(const std::string& name, double seconds, float level) {
        const auto size = static_cast<std::uint32_t>(48000 * seconds) * 4;
        Bytes file;
        const auto append = [&file](std::string_view tag, std::initializer_list<std::uint32_t> words) {
            file.insert(file.end(), tag.begin(), tag.end());
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(words.begin());
            file.insert(file.end(), bytes, bytes + 4 * words.size());
        };
        // Two 16-bit header fields share a word, the first in the low half: format 3 (floating
        // point) with 1 channel, then 4 bytes per frame with 32 bits per sample.
        constexpr std::uint32_t ONE_CHANNEL_OF_REALS = 1 << 16 | 3;
        constexpr std::uint32_t FOUR_BYTE_SAMPLES = 32 << 16 | 4;
        // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
        // the data header make 36, plus the samples.
        append("RIFF", {36 + size});
        append("WAVEfmt ", {16, ONE_CHANNEL_OF_REALS, 48000, 48000 * 4, FOUR_BYTE_SAMPLES});
        append("data", {size});
        const std::vector<float> samples(size / 4, level);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(samples.data());
        file.insert(file.end(), bytes, bytes + size);
        DiskFiles().write(directory.path() + "/" + name + ".ogg", file);
    }

    /// A third of a second of the output, from a little after now.
    std::vector<float> listen() const {
        // Bytes to skip, because sound mixed before the call may still be on its way to the file.
        constexpr std::size_t STILL_BUFFERED = 16384;
        std::vector<float> samples(32000);
        const std::size_t start = std::filesystem::file_size(output) + STILL_BUFFERED;
        while (std::filesystem::file_size(output) < start + samples.size() * sizeof(float)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::memcpy(samples.data(), &readRealFile(output).at(start), samples.size() * sizeof(float));
        return samples;
    }

    void expectSteadyLevel(float level) const {
        const std::vector<float> samples = listen();
        const auto [least, greatest] = std::minmax_element(samples.begin(), samples.end());
        EXPECT_NEAR(*least, level, 0.005);
        EXPECT_NEAR(*greatest, level, 0.005);
    }

    TemporaryDirectory directory;
    std::string output = directory.path() + "/output.raw";
};

TEST_F(Sound, GroupsAndTheMuteActOnWhatIsAlreadyPlaying) {
    MixerSpeaker speaker(directory.path(), device.clock);
    // Levels add up as 0.25 * 0.5 = 0.125, then 0.125 + 0.5 = 0.625. The Music group's zero
    // outlasts the mute, so 0.5 comes back at the end.
    speaker.play({.sound = "Music", .group = "Music", .volume = 0.5, .loops = true});
    expectSteadyLevel(0.125);
    speaker.play({.sound = "Bang", .group = "Sound"});
    expectSteadyLevel(0.625);
    speaker.setGroupVolume("Music", 0);
    expectSteadyLevel(0.5);
    speaker.setMuted(true);
    expectSteadyLevel(0);
    speaker.setMuted(false);
    expectSteadyLevel(0.5);
}

TEST_F(Sound, CopiesOfOneInstantPlayOnceAndAHailOfEffectsNeitherClipsNorEndsTheMusic) {
    MixerSpeaker speaker(directory.path(), device.clock);
    speaker.play({.sound = "Music", .group = "Music", .loops = true});
    for (int count = 0; count < 100; ++count) {
        speaker.play({.sound = "Bang", .group = "Sound"});
    }
    expectSteadyLevel(0.75);

    // A tenth of a second apart, the effects no longer count as copies. Unlimited, 101 of them and
    // the music would add up to 50.75, so 0.98 shows the sum being held below full scale.
    for (int count = 0; count < 100; ++count) {
        advance(0.1);
        speaker.play({.sound = "Bang", .group = "Sound"});
    }
    expectSteadyLevel(0.98);

    speaker.setGroupVolume("Sound", 0);
    for (int wait = 0; wait < 3; ++wait) {
        listen();
    }
    expectSteadyLevel(0.25);
}

TEST_F(Sound, AMissingClipOrDeviceCostsOneLineOfTheLog) {
    // Each call makes its own speaker, so the driver set between the calls takes effect, and two
    // plays on one speaker must add only one log line.
    const auto playTwice = [this](const char* sound) {
        MixerSpeaker speaker(directory.path(), device.clock);
        speaker.play({.sound = sound});
        speaker.play({.sound = sound});
        speaker.setMuted(true);
    };
    playTwice("Missing");
    setenv("SDL_AUDIODRIVER", "none", 1);
    playTwice("Bang");

    ASSERT_EQ(device.system.logLines.size(), 2U);
    EXPECT_TRUE(device.system.logged("Missing.ogg"));
    EXPECT_TRUE(device.system.logged("plays silently"));
}

} // namespace
} // namespace quorvane
