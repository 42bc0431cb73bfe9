/*
 * Checks what DesktopSystem takes from the environment: the user's languages from the locale
 * variables, and the program that opens links from PATH. A small shell script named xdg-open takes
 * the opener's place and writes down its arguments, which the tests then read. PATH belongs to the
 * whole process, so the tests that change it restore it before they read the script's output.
 */
#include "host/device/DesktopSystem.h"
#include "host/device/DiskFiles.h"
#include "support/Directories.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <thread>

namespace quorvane {
namespace {

TEST(DesktopSystem, ThePreferredLanguagesComeFromTheLocale) {
    struct Case {
        const char* language;
        const char* all;
        const char* lang;
        std::vector<std::string> tags;
    };
    // LC_MESSAGES ranks between LC_ALL and LANG, so a value from the machine's own settings would
    // spoil the cases.
    unsetenv("LC_MESSAGES");
    // LANGUAGE comes first and the locale follows it, so hr:ko with de_DE@euro gives hr, ko,
    // de-DE. LC_ALL beats LANG, and the C locale means en.
    for (const Case& locale :
         {Case{"", "", "pt_BR.UTF-8", {"pt-BR"}}, Case{"", "ja_JP", "ru_RU", {"ja-JP"}},
          Case{"hr:ko", "", "de_DE@euro", {"hr", "ko", "de-DE"}}, Case{"", "", "C.UTF-8", {"en"}}}) {
        setenv("LANGUAGE", locale.language, 1);
        setenv("LC_ALL", locale.all, 1);
        setenv("LANG", locale.lang, 1);
        EXPECT_EQ(DesktopSystem("").preferredLanguages(), locale.tags);
    }
}

TEST(DesktopSystem, ALinkReachesTheOpenerAsOneUntouchedArgument) {
    const TemporaryDirectory directory;
    const std::string opener = directory.path() + "/xdg-open";
    const std::string pipe = directory.path() + "/arguments";
    const std::string link = "https://example.invalid/?a=$(id);b 'c'";
    const std::string searchPath = std::getenv("PATH");
    setenv("PATH", directory.path().c_str(), 1);
    DesktopSystem system(directory.path());
    EXPECT_FALSE(system.openUrl(link)) << "There is no opener yet";

    DiskFiles().write(opener, toBytes("#!/bin/sh\necho \"$# $1\" > " + pipe));
    chmod(opener.c_str(), S_IRWXU);
    // Opening a pipe to write blocks until someone reads, so openUrl must return without waiting
    // for the opener, and the read below waits until the script has written.
    mkfifo(pipe.c_str(), S_IRWXU);
    // A link that looks like an option is refused, or the opener would take it for one.
    EXPECT_FALSE(system.openUrl("--manual"));
    const bool opened = system.openUrl(link);
    setenv("PATH", searchPath.c_str(), 1);
    ASSERT_TRUE(opened);

    std::string arguments;
    std::getline(std::ifstream(pipe), arguments);
    EXPECT_EQ(arguments, "1 " + link);
}

TEST(DesktopSystem, TheGamesOwnVideoSiteOpensTheVideosFileAndNothingElse) {
    const TemporaryDirectory directory;
    const std::string opened = directory.path() + "/opened";
    DiskFiles().write(directory.path() + "/xdg-open", toBytes("#!/bin/sh\necho \"$#:$1\" >> " + opened));
    chmod((directory.path() + "/xdg-open").c_str(), S_IRWXU);
    const std::string video = directory.path() + "/level1-q-00.webm";
    DiskFiles().write(video, toBytes("video"));
    // This file exists and its page is still refused below, so being on the disk is not enough:
    // the name must have the expected form.
    DiskFiles().write(directory.path() + "/level1-q-0.webm", toBytes("video"));
    const std::string searchPath = std::getenv("PATH");
    setenv("PATH", directory.path().c_str(), 1);

    DesktopSystem system(directory.path());
    const std::string site(DesktopSystem::OWN_VIDEO_SITE);
    std::vector<bool> answers;
    for (const std::string page :
         {"/watch?v=level1-q-00", "/embed/level1-q-00", "/watch?v=level1-q-01", "/watch?v=level1-q-0",
          "/watch?v=../q-00.webm", "/watch?v=level1-q-00/", "/level1-q-00", "/embed/level1%2Dq-00"}) {
        answers.push_back(system.openUrl(site + page));
    }
    setenv("PATH", searchPath.c_str(), 1);
    EXPECT_THAT(answers, testing::ElementsAre(true, true, false, false, false, false, false, false));

    std::vector<std::string> lines;
    // openUrl does not wait for the script, so the file is read afresh every 10 ms for up to about
    // 5 seconds.
    for (int attempt = 0; attempt < 500 && lines.size() < 2; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream file(opened);
        lines.clear();
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
    }
    EXPECT_THAT(lines, testing::ElementsAre("1:" + video, "1:" + video));
}

} // namespace
} // namespace quorvane
