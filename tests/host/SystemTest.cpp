#include "host/device/DesktopSystem.h"
#include "host/device/DiskFiles.h"
#include "support/Directories.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

namespace quorvane {
namespace {

TEST(DesktopSystem, ThePreferredLanguagesComeFromTheLocale) {
    struct Case {
        const char* language;
        const char* all;
        const char* lang;
        std::vector<std::string> tags;
    };
    unsetenv("LC_MESSAGES");
    for (const Case& locale :
         {Case{"", "", "pt_BR.UTF-8", {"pt-BR"}}, Case{"", "ja_JP", "ru_RU", {"ja-JP"}},
          Case{"hr:ko", "", "de_DE@euro", {"hr", "ko", "de-DE"}}, Case{"", "", "C.UTF-8", {"en"}}}) {
        setenv("LANGUAGE", locale.language, 1);
        setenv("LC_ALL", locale.all, 1);
        setenv("LANG", locale.lang, 1);
        EXPECT_EQ(DesktopSystem().preferredLanguages(), locale.tags);
    }
}

TEST(DesktopSystem, ALinkReachesTheOpenerAsOneUntouchedArgument) {
    const TemporaryDirectory directory;
    const std::string opener = directory.path() + "/xdg-open";
    const std::string pipe = directory.path() + "/arguments";
    const std::string link = "https://example.invalid/?a=$(id);b 'c'";
    const std::string searchPath = std::getenv("PATH");
    setenv("PATH", directory.path().c_str(), 1);
    DesktopSystem system;
    EXPECT_FALSE(system.openUrl(link)) << "There is no opener yet";

    DiskFiles().write(opener, toBytes("#!/bin/sh\necho \"$# $1\" > " + pipe));
    chmod(opener.c_str(), S_IRWXU);
    mkfifo(pipe.c_str(), S_IRWXU);
    EXPECT_FALSE(system.openUrl("--manual"));
    const bool opened = system.openUrl(link);
    setenv("PATH", searchPath.c_str(), 1);
    ASSERT_TRUE(opened);

    std::string arguments;
    std::getline(std::ifstream(pipe), arguments);
    EXPECT_EQ(arguments, "1 " + link);
}

} // namespace
} // namespace quorvane
