/*
 * Runs FileRecords against real files below a temporary data directory, so that a full disk, a
 * vanished directory or a second writer can be staged for real. The fixture points XDG_DATA_HOME
 * at that directory, and the tests drive records through read, flush and clear while changing the
 * same files behind its back through DiskFiles. The results are read back raw from the disk, and
 * complaints are looked up in the test device's log.
 */
#include "host/device/DiskFiles.h"
#include "host/device/FileRecords.h"
#include "support/Directories.h"
#include "support/RuntimeTest.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <thread>

namespace quorvane {
namespace {

using nlohmann::json;

/// Cuts every write of this process short, as a disk that fills up does.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // The default action of SIGXFSZ kills the process, so the signal is ignored first and a
        // write past the limit fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_original);
        // Only the soft limit goes down. The hard one keeps its value, as an unprivileged process
        // could not raise it again in the destructor.
        const rlimit limit{bytes, _original.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &_original); }

private:
    rlimit _original{};
};

class Records : public RuntimeTest {
protected:
    // The body runs after the members are built, so the variable changes when files and records
    // already exist. This works because DiskFiles looks the directory up on use.
    Records() { setenv("XDG_DATA_HOME", (directory.path() + "/share").c_str(), 1); }

    std::string stored(const std::string& file) const { return toText(readRealFile(storage + "/" + file)); }
    auto fileCount() const { return std::distance(std::filesystem::directory_iterator(storage), {}); }

    TemporaryDirectory directory;
    std::string storage = directory.path() + "/share/dunmarrow";
    DiskFiles files;
    FileRecords records{files};
    json shortReplay{{"saveData", Bytes{1, 2, 3, 11}}};
    // Written out, this takes 1014 bytes against the 23 of shortReplay, so a limit of 100 bytes
    // lets one through and stops the other.
    json longReplay{{"saveData", Bytes(500, 7)}};
};

TEST_F(Records, ARecordIsOneJsonFileInTheStorageDirectory) {
    EXPECT_EQ(records.read("Room_1"), json::object());
    EXPECT_TRUE(records.flush("Room_1", shortReplay));
    EXPECT_EQ(stored("Room_1.json"), R"({"saveData":[1,2,3,11]})");
    EXPECT_EQ(FileRecords(files).read("Room_1"), shortReplay);

    records.clear("Room_1");
    EXPECT_EQ(fileCount(), 0);
    EXPECT_TRUE(device.system.logLines.empty());

    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(files.storageDirectory(), files.homeDirectory() + "/.local/share/dunmarrow");
}

TEST_F(Records, AFlushOntoAFullDiskLeavesTheOldFileWholeAndIsMadeUpForLater) {
    records.flush("Room_1", shortReplay);
    {
        const FileSizeLimit limit(100);
        EXPECT_FALSE(records.flush("Room_1", longReplay));
    }
    EXPECT_TRUE(device.system.logged("Cannot save the record Room_1"));
    EXPECT_EQ(stored("Room_1.json"), shortReplay.dump());
    EXPECT_EQ(fileCount(), 1);
    EXPECT_EQ(records.read("Room_1"), longReplay);

    // Flushing another record also writes the one that failed, which was kept in memory until now.
    records.flush("Settings", json::object());
    EXPECT_EQ(stored("Room_1.json"), longReplay.dump());
}

TEST_F(Records, SavingResumesOnceTheDirectoryCanBeMadeAgain) {
    files.write(storage, toBytes("a file in the directory's place"));
    EXPECT_FALSE(records.flush("Room_1", shortReplay));
    files.remove(storage);
    EXPECT_TRUE(records.flush("Room_1", shortReplay));
}

// A player who has finished level 1 and plays level 2 saves only the level's record at each tap.
TEST_F(Records, RecordsWhoseFilesHaveGoneAreWrittenAgainWithTheNextFlush) {
    const json finished{{"save", {{"finished", {true, false}}}}};
    files.write(storage + "/Progress.json", toBytes(finished.dump()));
    EXPECT_EQ(records.read("Progress"), finished);
    records.flush("Room_1", shortReplay);
    // Room_1 is cleared before the files are lost, so it must not come back with them: two files
    // are counted at the end, not three.
    records.clear("Room_1");
    records.flush("Room_2", shortReplay);

    files.remove(storage);
    EXPECT_TRUE(records.flush("Room_2", longReplay));
    EXPECT_EQ(stored("Progress.json"), finished.dump());
    EXPECT_EQ(stored("Room_2.json"), longReplay.dump());
    EXPECT_EQ(fileCount(), 2);
    EXPECT_TRUE(device.system.logged("The record Progress has gone from the disk and is written again"));
}

TEST_F(Records, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
    // An empty file, a truncated one, valid JSON that is not an object, and an object holding
    // 100,000 nested arrays count as unreadable.
    const std::vector<std::string> texts{"", R"({"saveData":[1,2)", "[1]",
                                         R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + "}"};
    for (const std::string& text : texts) {
        files.write(storage + "/Room_1.json", toBytes(text));
        EXPECT_EQ(records.read("Room_1"), json::object());
        records.flush("Room_1", shortReplay);
    }
    EXPECT_TRUE(device.system.logged("Cannot read the record " + storage + "/Room_1.json"));
    // The suffix counts up from 1, so the empty text ends up in damaged-1 and the deep one in
    // damaged-4, and no copy replaces an earlier one.
    for (std::size_t index = 0; index < texts.size(); ++index) {
        EXPECT_EQ(stored("Room_1.json.damaged-" + std::to_string(index + 1)), texts[index]);
    }
}

TEST_F(Records, AGameSaysSoWhenAnotherSavesInItsDirectory) {
    records.flush("Room_1", shortReplay);
    EXPECT_TRUE(device.system.logLines.empty());

    DiskFiles otherFiles;
    FileRecords(otherFiles).flush("Room_1", longReplay);
    records.flush("Room_1", shortReplay);
    records.flush("Room_1", shortReplay);
    EXPECT_EQ(std::count_if(device.system.logLines.begin(), device.system.logLines.end(),
                            [](const std::string& line) { return line.starts_with("Another game saves in"); }),
              2);
}

TEST_F(Records, TwoGamesOnOneDirectoryNeverTearAFile) {
    records.flush("Room_1", shortReplay);
    const auto keepSaving = [this](const json& replay) {
        FileRecords own(files);
        for (int round = 0; round < 30; ++round) {
            EXPECT_TRUE(own.flush("Room_1", replay));
            // The other thread may have replaced the file since the flush, so either replay is
            // right. A torn file would read as an empty object and match neither.
            const json found = own.read("Room_1");
            EXPECT_TRUE(found == shortReplay || found == longReplay);
        }
    };
    const std::jthread otherGame(keepSaving, longReplay);
    keepSaving(shortReplay);
}

} // namespace
} // namespace quorvane
