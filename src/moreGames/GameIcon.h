// One game picked from the catalogue, ready to show. What the catalogue cannot supply stays blank.
#pragma once

#include "runtime/display/Bitmap.h"

#include <memory>
#include <string>

namespace quorvane {

struct GameIcon {
    GameIcon();

    void scaleIconForCoverScreen() const;

    std::unique_ptr<Bitmap> icon;
    std::unique_ptr<Bitmap> title;
    std::string titleText = " ";
    std::string link = "#";
};

} // namespace quorvane
