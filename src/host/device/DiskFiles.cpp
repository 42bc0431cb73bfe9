/*
 * Reads and replaces whole files with Linux system calls, so that a change has reached the disk
 * when its call returns. A write goes to a temporary file beside the target, is synchronised, is
 * renamed over the target, and then the directory is synchronised too. An exclusive lock on the
 * directory covers these steps, so games that save in one place take turns. A second lock on a
 * separate descriptor shows other games that this one is running. Failed system calls mostly
 * surface as `FileError` through `attempt`.
 */
#include "host/device/DiskFiles.h"

#include "runtime/Log.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace quorvane {

namespace {

namespace fs = std::filesystem;

void check(const std::error_code& error, const std::string& path) {
    if (error) {
        throw FileError(path, error.message());
    }
}

/// Makes a system call, again if a signal interrupts it, and turns its failure into an exception.
template <typename Call>
auto attempt(const std::string& path, const Call& call) {
    // Fits only calls that report failure by a negative result and `errno`. Zero counts as
    // success, so the end of a file reaches the caller as 0.
    for (;;) {
        const auto result = call();
        if (result >= 0) {
            return result;
        }
        if (errno != EINTR) {
            throw FileError(path, std::generic_category().message(errno));
        }
    }
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags)
        : _path(path), _descriptor(attempt(path, [&] { return open(path.c_str(), flags | O_CLOEXEC, 0666); })) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    Bytes readAll() const {
        struct stat status {};
        attempt(_path, [&] { return fstat(_descriptor, &status); });
        if (!S_ISREG(status.st_mode)) {
            throw FileError(_path, "Not a regular file");
        }
        // The size is taken once, so bytes appended later are not read. If the file has shrunk,
        // `read` gives 0 and the buffer is cut to what came, which also ends the loop: 100 bytes
        // expected and 60 found leaves 60.
        Bytes content(status.st_size);
        for (std::size_t done = 0; done < content.size();) {
            const auto count = attempt(_path, [&] { return read(_descriptor, &content[done], content.size() - done); });
            done += count;
            if (count == 0) {
                content.resize(done);
            }
        }
        return content;
    }

    void writeAll(const Bytes& content) const {
        for (std::size_t done = 0; done < content.size();) {
            done += attempt(_path, [&] { return write(_descriptor, &content[done], content.size() - done); });
        }
    }

    void synchronise() const {
        attempt(_path, [this] { return fsync(_descriptor); });
    }

    /// Holds until the file is closed. A file system without locks is still good for one game at a time.
    void lockIfPossible() const { flock(_descriptor, LOCK_EX); }

    int descriptor() const { return _descriptor; }

private:
    std::string _path;
    int _descriptor;
};

OpenFile openDirectoryOf(const fs::path& path) {
    return {path.parent_path(), O_RDONLY | O_DIRECTORY};
}

// Works from the top down: for `/a/b/c.json` with `/a` missing, it makes `/a` and synchronises
// `/`, then makes `/a/b` and synchronises `/a`. Without those synchronisations a power cut could
// lose a new directory along with the file in it. The recursion ends at a directory that exists or
// at the root, which is its own parent.
void createDirectoriesFor(const fs::path& path) {
    const fs::path directory = path.parent_path();
    std::error_code error;
    if (directory == path || fs::is_directory(directory, error)) {
        return;
    }
    createDirectoriesFor(directory);
    fs::create_directory(directory, error);
    check(error, directory);
    openDirectoryOf(directory).synchronise();
}

bool isSameFile(int first, int second) {
    struct stat one {};
    struct stat other {};
    return fstat(first, &one) == 0 && fstat(second, &other) == 0 && one.st_dev == other.st_dev &&
           one.st_ino == other.st_ino;
}

/// A lock of the whole file that belongs to the open file, not to the process, and is independent of `flock`.
struct flock wholeFile(short type) {
    // The zeros matter: a length of 0 reaches to the end of the file, and locks of this kind
    // require a process id of 0.
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock;
}

/// A relative path in the environment is to be ignored, by the XDG rules.
const char* absolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : nullptr;
}

} // namespace

DiskFiles::~DiskFiles() {
    if (_presence >= 0) {
        close(_presence);
    }
}

std::string DiskFiles::applicationDirectory() const {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::string DiskFiles::storageDirectory() const {
    const char* dataHome = absolutePathIn("XDG_DATA_HOME");
    return (dataHome ? dataHome : homeDirectory() + "/.local/share") + "/dunmarrow";
}

std::string DiskFiles::homeDirectory() const {
    if (const char* home = absolutePathIn("HOME")) {
        return home;
    }
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

bool DiskFiles::exists(const std::string& path) const {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool DiskFiles::isDirectory(const std::string& path) const {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

Bytes DiskFiles::read(const std::string& path) const {
    // Without `O_NONBLOCK`, opening a named pipe would wait for a writer. This way the open
    // returns, and `readAll` rejects whatever is not a regular file.
    return OpenFile(path, O_RDONLY | O_NONBLOCK).readAll();
}

void DiskFiles::write(const std::string& path, const Bytes& content) {
    createDirectoriesFor(path);
    // One fixed name means that killed runs leave no growing litter; the lock keeps two games from sharing it.
    const std::string temporary = path + ".new";
    // Declared outside the `try`, so its lock outlasts the rename and the clean-up of the
    // temporary file, and goes when the function ends.
    const OpenFile directory = openDirectoryOf(path);
    directory.lockIfPossible();
    noticeOtherGames(directory.descriptor(), fs::path(path).parent_path());
    try {
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.writeAll(content);
        // Must come before the rename, or a power cut could leave the final name on content that
        // never reached the disk.
        file.synchronise();
        attempt(path, [&] { return ::rename(temporary.c_str(), path.c_str()); });
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }
    directory.synchronise();
}

void DiskFiles::rename(const std::string& from, const std::string& to) {
    createDirectoriesFor(to);
    attempt(from, [&] { return ::rename(from.c_str(), to.c_str()); });
    openDirectoryOf(to).synchronise();
}

void DiskFiles::remove(const std::string& path) {
    std::error_code error;
    const auto count = fs::remove_all(path, error);
    check(error, path);
    // Removing what is not there is no error. Its directory may be missing as well, and opening
    // that would throw.
    if (count > 0) {
        openDirectoryOf(path).synchronise();
    }
}

void DiskFiles::noticeOtherGames(int directory, const std::string& name) {
    // Comparing the open files rather than their names also notices a directory that was removed
    // and made again under the same path.
    if (_presence < 0 || !isSameFile(_presence, directory)) {
        if (_presence >= 0) {
            close(_presence);
        }
        // An opening of its own, since the lock that keeps writes apart belongs to the other one.
        _presence = openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct flock shared = wholeFile(F_RDLCK);
        if (_presence < 0 || fcntl(_presence, F_OFD_SETLK, &shared) < 0) {
            return;
        }
    }
    // Asks whether an exclusive lock would fit, without taking it. The lock held through
    // `_presence` itself is no obstacle, but another game's shared lock is, and then `l_type`
    // comes back as something other than `F_UNLCK`.
    struct flock probe = wholeFile(F_WRLCK);
    if (!_hasToldOfOtherGames && fcntl(_presence, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK) {
        _hasToldOfOtherGames = true;
        debugLog("Another game saves in", name, "as well: whichever saves last decides where the next start continues");
    }
}

} // namespace quorvane
