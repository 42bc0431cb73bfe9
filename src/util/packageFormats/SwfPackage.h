// The package of the menu and of each level: a movie file, whose pictures are found by name.
#pragma once

#include "runtime/pictures/Movie.h"
#include "util/packageFormats/IPackage.h"

namespace quorvane {

class SwfPackage final : public IPackage {
public:
    void load(const std::string& path) override;
    void dispose() override;

    /// On the AppStore platform, movies stay loaded until this is called. Only tests call it.
    static void clearCache();

private:
    SharedBitmapData pixelsOf(const std::string& id) const override;
    void onLoaded(const std::string& path, Movie movie);

    std::shared_ptr<const Movie> _movie;
    Handle _loading;
};

} // namespace quorvane
