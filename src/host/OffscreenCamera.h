// Draws a stage into memory exactly as the window would show it. It needs no display and knows no clock, so tests
// and tools can photograph or film a game that they drive on the fake device.
#pragma once

#include "host/drawing/StagePainter.h"

namespace quorvane {

class OffscreenCamera {
public:
    /// `driver` names one of SDL's renderers, such as "software"; by default SDL takes the best that works.
    explicit OffscreenCamera(const std::string& language = "en", const char* driver = nullptr);

    /// The runtime should measure its text with this, or the letters will not fit their boxes.
    ITextMeasurer& textMeasurer() { return _typesetter; }

    /// At the stage's own size.
    Raster photograph(const Stage& stage);

private:
    Typesetter _typesetter;
    SdlSubsystem _video;
    SdlPointer<SDL_Window> _window;
    SdlPointer<SDL_Renderer> _renderer;
    StagePainter _painter{*_renderer, _typesetter};
    FrameCache<std::pair<int, int>, Texture> _films;
};

/// A photograph as a PNG file.
Bytes encodePng(const Raster& photograph);

} // namespace quorvane
