// The catalogue's fixture: the fake device, but with real downloads and a disk that can die in the middle of its work.
#pragma once

#include "host/device/CurlDownloads.h"
#include "moreGames/GameIconManager.h"
#include "runtime/Runtime.h"
#include "support/FakeDevice.h"
#include "support/TestPictures.h"
#include "util/Platform.h"

#include <gtest/gtest.h>

#include <semaphore>

namespace quorvane {

class FailingFiles : public FakeFiles {
public:
    /// Stands for the end of the process: nothing in the game catches it.
    struct Killed {};

    /// After this many more changes, every change calls `fail`, which throws.
    std::optional<int> changesLeft;
    std::function<void()> fail;

    void write(const std::string& path, const Bytes& content) override {
        countChange();
        FakeFiles::write(path, content);
    }

    void rename(const std::string& from, const std::string& to) override {
        countChange();
        FakeFiles::rename(from, to);
    }

    void remove(const std::string& path) override {
        countChange();
        FakeFiles::remove(path);
    }

private:
    void countChange() {
        if (changesLeft && (*changesLeft)-- <= 0) {
            fail();
        }
    }
};

/// A catalogue in which each game's title, icon address and store links spell out its id.
struct CatalogueXml {
    std::string version = "1";
    int apiVersion = 2;
    std::vector<std::string> games = {};
    std::vector<std::string> promoted = games;
    std::string linkPrefix = "https://store.example/";

    std::string text() const;
};

class CatalogueTest : public testing::Test {
protected:
    CatalogueTest() {
        Platform::reset();
        Platform::init(Platform::GOOGLE_PLAY);
        files.put(shipped + "moregames.xml", CatalogueXml{.version = "0", .games = {"shipped"}}.text());
        restart();
    }

    ~CatalogueTest() override { GameIconManager::reset(); }

    static GameIconManager& manager() { return GameIconManager::shared(); }

    static void restart() {
        GameIconManager::reset();
        manager().init("moregames.xml");
    }

    /// Tests tell pictures apart by their width.
    static Bytes picture(int width) { return makePng(width, 8, plain(0xFF336699)); }

    std::optional<GameIcon> featured();
    std::vector<GameIcon> moreGames(std::size_t count);

    FakeDevice device;
    FailingFiles files;
    std::counting_semaphore<> arrivals{0};
    CompletionQueue completions{[this] { arrivals.release(); }};
    std::optional<CurlDownloads> downloads{completions};
    Runtime runtime{{device.clock, device.records, files, device.speaker, device.textMeasurer, *downloads,
                     device.workers, device.system}};

    const std::string shipped = files.applicationDirectory() + "/Data/IconsForOtherGames/";
    const std::string downloaded = files.storageDirectory() + "/IconsForOtherGames/";
};

} // namespace quorvane
