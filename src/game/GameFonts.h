// The named text styles that screen documents ask for. Each shows a text key in the active language.
#pragma once

namespace quorvane {

class GameFonts {
public:
    /// Runs before any document is built.
    static void init();
};

} // namespace quorvane
