// A package in the game's own "QEP0" format, whose pictures are found by their position in the file.
#pragma once

#include "runtime/pictures/PictureLoader.h"
#include "util/packageFormats/IPackage.h"

namespace quorvane {

class QuorEscapePackage final : public IPackage {
public:
    /// A file of another format is a misuse, and throws.
    void load(const std::string& path) override;
    void dispose() override;

private:
    /// An id that is no number counts as position 0.
    SharedBitmapData pixelsOf(const std::string& id) const override;
    void onDecoded(const std::string& path, std::vector<LoadedPicture> pictures);

    std::vector<LoadedPicture> _pictures;
    Handle _loading;
};

} // namespace quorvane
