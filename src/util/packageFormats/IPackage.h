// A file of pictures, from which documents are built.
#pragma once

#include "runtime/display/Bitmap.h"
#include "runtime/events/EventDispatcher.h"

#include <memory>
#include <string>

namespace quorvane {

class IPackage : public EventDispatcher {
public:
    /// Starts loading. `Event::COMPLETE` follows once, after this call has returned. It also follows when the file is
    /// damaged: one log line then says why, and the pictures that could not be read come out empty.
    virtual void load(const std::string& path) = 0;

    /// A new bitmap over the package's pixels; an empty one for an id that the package lacks.
    std::unique_ptr<Bitmap> createBitmap(const std::string& id) const { return std::make_unique<Bitmap>(pixelsOf(id)); }
    std::unique_ptr<Bitmap> createBitmap(int id) const { return createBitmap(std::to_string(id)); }

    /// Lets go of the pictures, and of a load that is still running. Bitmaps keep the pixels that they show.
    virtual void dispose() = 0;

private:
    virtual SharedBitmapData pixelsOf(const std::string& id) const = 0;
};

} // namespace quorvane
