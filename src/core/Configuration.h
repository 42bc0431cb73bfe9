// Program-wide settings. Each has its default here, and two optional files can override any of them by name.
#pragma once

#include <string>

namespace quorvane {

class Configuration {
public:
    // Logical sizes, in the units of the art.
    static inline int sceneWidth = 860;
    static inline int sceneHeight = 540;
    static inline int gameWidth = 960;
    static inline int gameHeight = 540;
    static inline int contentWidth = 1036;
    static inline int contentHeight = 720;
    static inline int itemWidth = 100;
    static inline int itemHeight = 84;
    static inline int itemStartOffset = 119;
    static inline int levelDisplayHeight = 40;
    static inline int actorWidth = 624;

    // Derived from the defaults only: overriding a base leaves these as they are.
    static inline int contentWidthNoInventory = contentWidth + 100;
    static inline int levelDisplayWidth = itemWidth;
    static inline int actorHeight = itemHeight * 3;

    // The size of the stage, kept up to date by the menu.
    static inline int screenWidth = -1;
    static inline int screenHeight = -1;

    static inline bool debugShowLoadMessages = true;
    static inline bool debugSkinWatcher = false;
    static inline bool debugMenuControls = false;
    static inline bool debugSoundMessages = false;
    static inline bool debugShowSoundList = false;
    static inline bool debugSoundListEnabled = false;

    static inline std::string musicGroup = "Music";
    static inline std::string soundGroup = "Sound";

    /// Follows the player's animation option.
    static inline bool expensiveAnimation = false;
    static inline bool lowCostAnimation = true;

    /// Applies Configuration.yaml of the data directory, then .quor_escape_rc of the home directory.
    static void init();

    /// Back to the defaults.
    static void reset();
};

} // namespace quorvane
