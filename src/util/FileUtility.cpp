/*
 * Reads whole files through the device's file access, either at once or on a worker. The
 * background reads return a Handle and report through a callback, or through the log when they
 * fail.
 */
#include "util/FileUtility.h"

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/events/CallbackScope.h"
#include "runtime/pictures/PictureDecoder.h"
#include "runtime/pictures/PictureLoader.h"
#include "util/Assert.h"
#include "util/Utility.h"

namespace quorvane {
namespace {

// Shared by the two steps of a background read: the work fills in the bytes or the error, and the
// completion step reads them. Both hold a shared pointer, so it outlives the call that made it.
struct BackgroundRead : Registration {
    Bytes bytes;
    std::string error;
};

} // namespace

bool FileUtility::isSupported() {
    return Runtime::files() != nullptr;
}

IFiles& FileUtility::safeFile() {
    // Without file access the pointer is null, so this must come before it is dereferenced.
    Assert(isSupported(), "This device has no file access.");
    return *Runtime::files();
}

std::string FileUtility::readTextFromFile(const std::string& file) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    std::string text = toText(safeFileStream().read(file));
    // The mark would otherwise stand before the first real character and upset whatever parses the
    // text.
    if (text.starts_with(BYTE_ORDER_MARK)) {
        text.erase(0, BYTE_ORDER_MARK.size());
    }
    return text;
}

Handle FileUtility::readBitmapFromFile(const std::string& file,
                                       std::function<void(std::unique_ptr<Bitmap>)> onComplete) {
    // The capture is evaluated now, so a device without file access throws to the caller and not
    // later inside the job.
    const PictureJob decode = [&files = safeFileStream(), file] { return decodePicture(files.read(file)); };
    return loadPictures({decode}, [file, onComplete = std::move(onComplete)](const std::vector<LoadedPicture>& loaded) {
        if (loaded.front().pixels) {
            Utility::execute(onComplete, std::make_unique<Bitmap>(loaded.front().pixels));
        } else {
            debugLog("Cannot show", file + ":", loaded.front().error);
        }
    });
}

Handle FileUtility::readBytesFromFile(const std::string& file, std::function<void(const Bytes&)> onComplete) {
    auto read = std::make_shared<BackgroundRead>();
    const auto work = [read, &files = safeFileStream(), file] {
        try {
            read->bytes = files.read(file);
        } catch (const std::exception& error) {
            // The message is kept for the completion step, which then logs it in place of calling
            // back.
            read->error = error.what();
        }
    };
    Runtime::workers().run(work, [read, onComplete = std::move(onComplete)] {
        if (!read->error.empty()) {
            // The exchange lets the callback run only while the registration is still active, and
            // ends the registration in the same step.
            debugLog(read->error);
        } else if (read->active.exchange(false)) {
            const CallbackScope scope;
            Utility::execute(onComplete, read->bytes);
        }
    });
    return Handle(read);
}

} // namespace quorvane
