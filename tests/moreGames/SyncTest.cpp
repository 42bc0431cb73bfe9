// The sync against a real web server on the loopback address, through libcurl.

#include "moreGames/CatalogueTest.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <map>
#include <thread>

namespace quorvane {
namespace {

using testing::ElementsAre;

constexpr std::chrono::seconds PATIENCE{60};

// The server answers from its own threads, using the same served and requested as the tests.
// Neither has a lock, so a test touches them between syncs, when no request is under way.
class Sync : public CatalogueTest {
protected:
    Sync() {
        _server.Get("/games/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const auto found = served.find(request.matches[1]);
            // Noted before the lookup is judged, so a request that ends in 404 is listed too.
            requested.push_back(request.matches[1]);
            if (found == served.end()) {
                response.status = 404;
            } else {
                response.set_content(found->second, "application/octet-stream");
            }
        });
        // Keeps the request open until the fixture is destroyed. Both promises can be fulfilled
        // once, so a test may make one silent request and no more.
        _server.Get("/silent/.*", [this](const httplib::Request&, httplib::Response&) {
            silentRequest.set_value();
            _endOfTest.get_future().wait();
        });
        address = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Neither a request nor the stop in the destructor may come before the server is running.
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~Sync() override {
        // Lets a silent handler return first; the server's thread could not be joined while that
        // handler still waits.
        _endOfTest.set_value();
        _server.stop();
        _thread.join();
    }

    void publish(const CatalogueXml& catalogue) {
        served = {{"moregames.xml", catalogue.text()}};
        for (const std::string& id : catalogue.games) {
            served["icon-" + id] = toText(picture(40));
            served["title-" + id] = toText(picture(50));
        }
    }

    /// Runs one sync to its end. True when it announced a new catalogue.
    bool sync() {
        bool isAnnounced = false;
        const Handle listener = manager().addEventListener(GameIconManagerEvent::SYNC, [&] { isAnnounced = true; });
        requested.clear();
        device.system.logLines.clear();
        manager().sync(address + "/games/", "dunmarrow");
        // Results come from other threads, but their completions run here, on the test's thread.
        // The 60 seconds start anew with each arrival, and running out of them shows in the check
        // after the loop.
        while (manager().isSyncing() && arrivals.try_acquire_for(PATIENCE)) {
            completions.deliver();
        }
        EXPECT_FALSE(manager().isSyncing());
        return isAnnounced;
    }

    void expectSyncToChangeNothing(const std::string& reason) {
        EXPECT_FALSE(sync());
        EXPECT_TRUE(device.system.logged(reason)) << testing::PrintToString(device.system.logLines);
        // Holds in tests that have stored nothing before: even the directory must not be there.
        EXPECT_FALSE(files.exists(files.storageDirectory()));
    }

    std::string address;
    std::map<std::string, std::string> served;
    std::vector<std::string> requested;
    std::promise<void> silentRequest;

private:
    std::promise<void> _endOfTest;
    httplib::Server _server;
    std::thread _thread;
};

TEST_F(Sync, ANewerCatalogueReplacesTheOneInUseAndIsNotFetchedTwice) {
    publish({.games = {"first", "second"}, .promoted = {"second"}});
    EXPECT_TRUE(sync());
    EXPECT_THAT(requested, ElementsAre("moregames.xml", "icon-first", "icon-second"));
    EXPECT_TRUE(files.exists(downloaded + "first/Icon.jpg"));

    restart();
    EXPECT_EQ(featured().value().titleText, "Title of second");
    EXPECT_EQ(featured().value().icon->width(), 40);
    EXPECT_FALSE(sync());
    EXPECT_THAT(requested, ElementsAre("moregames.xml"));

    publish({.version = "10"});
    EXPECT_TRUE(sync());
    // The catalogue in use now has no games, and the shipped one does not step in for it.
    EXPECT_FALSE(featured());
    EXPECT_FALSE(files.exists(downloaded + "first"));
}

TEST_F(Sync, TheFirstFormatBringsTitlePictures) {
    publish({.apiVersion = 1, .games = {"game"}});
    EXPECT_TRUE(sync());
    EXPECT_THAT(requested, ElementsAre("moregames.xml", "icon-game", "title-game"));
    EXPECT_TRUE(files.exists(downloaded + "game/Title.png"));
    EXPECT_EQ(featured().value().title->width(), 50);
    EXPECT_EQ(featured().value().titleText, " ");
}

TEST_F(Sync, ACatalogueThatIsNotNewerChangesNothing) {
    for (const char* version : {"0", "-1", "two"}) {
        publish({.version = version, .games = {"game"}});
        expectSyncToChangeNothing("XML is up to date.");
    }
}

TEST_F(Sync, AMissingOrBrokenCatalogueChangesNothing) {
    expectSyncToChangeNothing("404");
    served["moregames.xml"] = CatalogueXml{.games = {"game"}}.text().substr(0, 100);
    expectSyncToChangeNothing("not XML");
}

TEST_F(Sync, AFailingIconChangesNothing) {
    publish({.games = {"first", "second", "third", "fourth"}});
    served.erase("icon-third");
    expectSyncToChangeNothing("icon-third");
    // The icons are fetched in the catalogue's order and the first failure ends the sync, so
    // icon-fourth is not asked for.
    EXPECT_EQ(requested.back(), "icon-third");
}

TEST_F(Sync, DownloadsAreLimitedOneByOneAndTogether) {
    publish({.games = {"huge"}});
    // Three quarters of the total would still fit in the total, so it is the limit for a single
    // file that refuses this one.
    served["icon-huge"].resize(CatalogueSync::MAXIMUM_TOTAL_BYTES * 3 / 4);
    expectSyncToChangeNothing("icon-huge");

    publish({.games = std::vector<std::string>(40, "large")});
    // One such file is small enough, but 40 of them make 40 / 32 = 1.25 times the total. The
    // repeated id lets one served file stand for them all.
    served["icon-large"].resize(CatalogueSync::MAXIMUM_TOTAL_BYTES / 32);
    expectSyncToChangeNothing("too large");
}

TEST_F(Sync, AFullDiskAnnouncesNothing) {
    publish({.games = {"game"}});
    files.writesLeft = 1;
    expectSyncToChangeNothing("No space left on device");
}

TEST_F(Sync, WithoutFileAccessItEndsAfterTheCatalogue) {
    publish({.games = {"game"}});
    device.system.fileAccess = false;
    EXPECT_FALSE(sync());
    EXPECT_THAT(requested, ElementsAre("moregames.xml"));
}

TEST_F(Sync, AServerThatNeverAnswersHoldsUpNeitherTheMenusNorTheClosing) {
    manager().sync(address + "/silent/", "dunmarrow");
    ASSERT_EQ(silentRequest.get_future().wait_for(PATIENCE), std::future_status::ready);
    EXPECT_EQ(featured().value().titleText, "Title of shipped");
    EXPECT_TRUE(manager().isSyncing());

    // The server stays silent until the fixture's destructor, so closing has to break off the
    // request by itself, within 60 / 6 = 10 seconds.
    auto closing = std::async(std::launch::async, [this] { downloads.reset(); });
    EXPECT_EQ(closing.wait_for(PATIENCE / 6), std::future_status::ready);
}

} // namespace
} // namespace quorvane
