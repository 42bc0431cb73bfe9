// Films the walkthrough videos of a level from its walkthrough route, on the fake device and the driven clock.
//
//   film-walkthrough <level>                          prints each quest's video id and the fingerprint of its frames
//   film-walkthrough <level> <directory> <video id>...   films those quests' videos into <directory>/<video id>.webm
//
// A video carries the fingerprint of its frames as its tag FRAMES, so that the first form can tell which are stale.
#include "escapes/Quests.h"
#include "playthrough/Routes.h"
#include "runtime/Runtime.h"
#include "support/Directories.h"
#include "support/FakeDevice.h"
#include "walkthrough/Filmmaker.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace quorvane;
using namespace quorvane::playthrough;

constexpr int WIDTH = 960;
constexpr int HEIGHT = 540;

/// Of every quest of the level, as the level registers them at its start.
std::map<unsigned, std::string> videoIds;

const std::string& videoIdOf(unsigned quest) {
    return videoIds.at(quest);
}

class FingerprintReels final : public Reels {
public:
    bool wants(unsigned /*quest*/) const override { return true; }
    void frame(unsigned quest, const Raster& frame) override { _prints[quest].add(frame); }
    void end(unsigned quest) override {
        std::cout << videoIdOf(quest) << ' ' << std::hex << _prints[quest].value() << std::dec << '\n';
    }

private:
    std::map<unsigned, Fingerprint> _prints;
};

/// VP9 in one thread, with nothing of the encoder's version or the moment in the file, so that the same frames
/// always give the same bytes.
constexpr const char* ENCODING =
    "-an -c:v libvpx-vp9 -pix_fmt yuv420p -deadline realtime -cpu-used 5 -crf 52 -b:v 0 -g 9999 -threads 1 -row-mt 0 "
    "-fflags +bitexact -flags +bitexact -map_metadata -1";

void run(const std::string& command) {
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("Failed: " + command);
    }
}

class VideoReels final : public Reels {
public:
    VideoReels(std::filesystem::path directory, std::set<std::string> videoIds)
        : _directory(std::move(directory)), _videoIds(std::move(videoIds)) {}

    bool wants(unsigned quest) const override { return _videoIds.contains(videoIdOf(quest)); }

    void frame(unsigned quest, const Raster& frame) override {
        if (!_encoder) {
            const std::string command = "ffmpeg -hide_banner -loglevel error -y -f rawvideo -pix_fmt rgba -s " +
                                        std::to_string(WIDTH) + "x" + std::to_string(HEIGHT) + " -framerate " +
                                        std::to_string(FRAMES_PER_SECOND) + " -i - " + ENCODING + " -f webm '" +
                                        draft(quest).string() + "'";
            _encoder.reset(popen(command.c_str(), "w"));
            if (!_encoder) {
                throw std::runtime_error("Cannot start ffmpeg.");
            }
        }
        if (std::fwrite(frame.bytes.data(), 1, frame.bytes.size(), _encoder.get()) != frame.bytes.size()) {
            throw std::runtime_error("ffmpeg stopped taking frames.");
        }
        _print.add(frame);
    }

    void end(unsigned quest) override {
        if (!_encoder) {
            return;
        }
        if (pclose(_encoder.release()) != 0) {
            throw std::runtime_error("ffmpeg could not encode " + videoIdOf(quest) + ".");
        }
        std::ostringstream tag;
        tag << std::hex << _print.value();
        const std::string draftPath = draft(quest).string();
        run("ffmpeg -hide_banner -loglevel error -y -i '" + draftPath +
            "' -c copy -fflags +bitexact -flags +bitexact -metadata FRAMES=" + tag.str() + " -f webm '" +
            (_directory / (videoIdOf(quest) + ".webm")).string() + "'");
        std::filesystem::remove(draftPath);
        std::cout << "Filmed " << videoIdOf(quest) << ".\n" << std::flush;
        _print = {};
    }

private:
    struct Closer {
        void operator()(FILE* pipe) const { pclose(pipe); }
    };

    std::filesystem::path draft(unsigned quest) const { return _directory / (videoIdOf(quest) + ".draft.webm"); }

    std::filesystem::path _directory;
    std::set<std::string> _videoIds;
    std::unique_ptr<FILE, Closer> _encoder;
    Fingerprint _print;
};

void film(int level, Reels& reels) {
    OffscreenCamera camera;
    FakeDevice device;
    device.textMeasurer.real = &camera.textMeasurer();
    device.files.mount(device.files.applicationDirectory() + "/Data", buildDirectory() + "/Data");
    const Runtime runtime(device.interfaces());
    Runtime::stage().resize(WIDTH, HEIGHT);
    Session session(device.clock);
    session.enter(level);
    for (const Quests::Quest& quest : Quests::list()) {
        videoIds[quest.id] = quest.videoId;
    }
    Filmmaker(camera, session, reels).film(walkthrough(level));
}

} // namespace

int main(int argumentCount, char** arguments) {
    const std::vector<std::string> words(arguments + 1, arguments + argumentCount);
    if (words.empty() || (words[0] != "1" && words[0] != "2") || words.size() == 2) {
        std::cerr << "Usage: film-walkthrough <level>\n"
                     "       film-walkthrough <level> <directory> <video id>...\n";
        return EXIT_FAILURE;
    }
    try {
        const int level = std::stoi(words[0]);
        if (words.size() == 1) {
            FingerprintReels reels;
            film(level, reels);
        } else {
            VideoReels reels(words[1], {words.begin() + 2, words.end()});
            film(level, reels);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "film-walkthrough: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
