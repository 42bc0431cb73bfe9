/*
 * Keeps the open quests in one list shared by the whole program, in the order they were added, and
 * builds the video link from the one at the front. Finishing that one therefore moves the link on
 * to the next.
 */
#include "escapes/Quests.h"

#include "BuildSettings.h"
#include "runtime/Log.h"
#include "util/Platform.h"

#include <algorithm>
#include <utility>

namespace quorvane {
namespace {

std::vector<Quests::Quest> openQuests;

} // namespace

std::string Quests::videoSite{buildSettings::VIDEO_SITE};

void Quests::addQuest(unsigned id, std::string videoId) {
    openQuests.push_back({id, std::move(videoId)});
}

void Quests::finishQuest(unsigned id) {
    // Takes the first match only, so an id added twice has to be finished twice. An unknown id
    // leaves the list as it was.
    const auto quest = std::ranges::find(openQuests, id, &Quest::id);
    if (quest != openQuests.end()) {
        openQuests.erase(quest);
        debugLog("Finished quest with id:", id);
    }
    debugLog("Quests remaining:", openQuests.size());
}

void Quests::clearAllQuests() {
    openQuests.clear();
}

const std::vector<Quests::Quest>& Quests::list() {
    return openQuests;
}

std::string Quests::getActiveQuestVideoLink() {
    if (openQuests.empty() || videoSite.empty()) {
        return "";
    }
    return videoSite + (Platform::isAndroid() ? "/watch?v=" : "/embed/") + openQuests.front().videoId;
}

void Quests::reset() {
    clearAllQuests();
    // The site is public and may have been changed since the start, so it goes back to the build's
    // setting too.
    videoSite = buildSettings::VIDEO_SITE;
}

} // namespace quorvane
