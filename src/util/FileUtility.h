// Whole-file reads and writes. A device may have no file access: ask `isSupported` before anything else.
#pragma once

#include "runtime/Handle.h"
#include "runtime/device/IFiles.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace quorvane {

class Bitmap;

class FileUtility {
public:
    static constexpr std::string_view FILE_MODE_READ = "read";
    static constexpr std::string_view FILE_MODE_WRITE = "write";
    static constexpr std::string_view FILE_MODE_UPDATE = "update";
    static constexpr std::string_view FILE_MODE_APPEND = "append";

    static bool isSupported();

    /// The device's files. One facility serves for both paths and contents.
    static IFiles& safeFile();
    static IFiles& safeFileStream() { return safeFile(); }

    static std::string applicationDirectory() { return safeFile().applicationDirectory(); }
    static std::string storageDirectory() { return safeFile().storageDirectory(); }

    // These three throw a FileError on failure. Texts are UTF-8.
    static std::string readTextFromFile(const std::string& file);
    static void writeTextToFile(std::string_view text, const std::string& file) {
        writeBytesToFile(toBytes(text), file);
    }
    static void writeBytesToFile(const Bytes& bytes, const std::string& file) { safeFileStream().write(file, bytes); }

    // These two read in the background. A failure is logged, and the callback is not called.
    static Handle readBitmapFromFile(const std::string& file, std::function<void(std::unique_ptr<Bitmap>)> onComplete);
    static Handle readBytesFromFile(const std::string& file, std::function<void(const Bytes&)> onComplete);
};

} // namespace quorvane
