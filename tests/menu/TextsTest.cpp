/*
 * Checks that the language files are complete by reading the real source tree. Keys are collected
 * from scene files and from getText calls, then looked up in each listed language.
 */
#include "language/Language.h"
#include "support/Directories.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace quorvane {
namespace {

/// Adds what stands between each `opening` and the next of the `ends`, in all the files below a source directory.
void collectKeys(const std::string& directory, const std::string& opening, const char* ends,
                 std::set<std::string>& keys) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(sourceDirectory() + "/" + directory)) {
        const std::string text = file.is_regular_file() ? toText(readRealFile(file.path())) : "";
        // With the opening getText(" and a quote as end, getText("mPlay") yields mPlay. If no end
        // follows, substr stops at the end of the text.
        for (auto start = text.find(opening); start != std::string::npos; start = text.find(opening, start)) {
            start += opening.size();
            keys.insert(text.substr(start, text.find_first_of(ends, start) - start));
        }
    }
}

TEST(Texts, EveryLanguageHasEveryKeyThatTheGameUses) {
    // Required whether or not the search finds it.
    std::set<std::string> keys = {"fontSize"};
    collectKeys("content/scenes", " key=", " \n", keys);
    collectKeys("src", "getText(\"", "\"", keys);
    // A search that found nothing would let the test pass without checking much.
    ASSERT_TRUE(keys.contains("mPlay") && keys.contains("feedbackRate")) << "The search for keys is broken.";

    for (const std::string language :
         {"English", "Chinese", "Croatian", "Japanese", "Korean", "Portuguese", "Russian"}) {
        auto texts =
            Language::parseSimpleYAML(toText(readRealFile(sourceDirectory() + "/Data/Text/" + language + ".yaml")));
        for (const std::string& key : keys) {
            // An empty text counts as a lack.
            EXPECT_NE(texts[key], "") << language << " lacks " << key;
        }
    }
}

} // namespace
} // namespace quorvane
