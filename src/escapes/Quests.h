// The milestones of the current level that are still open. The walkthrough shows the video of the first.
#pragma once

#include <string>
#include <vector>

namespace quorvane {

class Quests {
public:
    struct Quest {
        unsigned id = 0;
        std::string videoId;
    };

    /// Scheme and host of the video site: at first, the setting of the build.
    static std::string videoSite;

    static void addQuest(unsigned id, std::string videoId);
    static void finishQuest(unsigned id);
    static void clearAllQuests();
    static const std::vector<Quest>& list();
    /// Empty without an open quest or without a video site.
    static std::string getActiveQuestVideoLink();

    static void reset();
};

} // namespace quorvane
