// Preloaded into the game by the trials. It tells them what the game has done, a line each, in the file named by
// DUNMARROW_TRIAL_REPORT:
//
//   tap <n>        the game has taken its n-th release of the left button
//   frame <n>      a frame is about to reach the screen, with the effects of the first n taps
//   rest <n>       after its last frame, the game waits with nothing to draw: no animation runs
//   call <k> <n> <function> <path>
//                  the k-th call that changes the storage directory (DUNMARROW_TRIAL_STORAGE), after n taps
//
// With DUNMARROW_TRIAL_STOP_AT=k, the game is killed as it is about to make the k-th of those calls.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace {

constexpr int MOST_DESCRIPTORS = 4096;
/// A game that waits longer than a frame has nothing to draw.
constexpr int LONGEST_FRAME_MILLISECONDS = 20;

std::atomic<long> taps{0};
std::atomic<long> calls{0};
bool hasDrawn = false;
std::array<std::atomic<bool>, MOST_DESCRIPTORS> inStorage{};

template <typename Function>
Function real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

const char* setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// One write to a line, so that lines of several threads never mix and a kill never cuts one.
void report(const std::string& line) {
    static const int descriptor =
        *setting("DUNMARROW_TRIAL_REPORT") == '\0'
            ? -1
            : static_cast<int>(syscall(SYS_openat, AT_FDCWD, setting("DUNMARROW_TRIAL_REPORT"),
                                       O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
    const std::string text = line + "\n";
    if (descriptor >= 0) {
        syscall(SYS_write, descriptor, text.data(), text.size());
    }
}

bool isInStorage(const std::string& path) {
    static const std::string storage = setting("DUNMARROW_TRIAL_STORAGE");
    return !storage.empty() && path.starts_with(storage) &&
           (path.size() == storage.size() || path[storage.size()] == '/');
}

bool isInStorage(int descriptor) {
    return descriptor >= 0 && descriptor < MOST_DESCRIPTORS && inStorage[descriptor];
}

std::string pathOf(int descriptor) {
    std::array<char, 4096> path{};
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = readlink(link.c_str(), path.data(), path.size() - 1);
    return length > 0 ? std::string(path.data(), length) : link;
}

std::string pathFrom(int directory, const char* path) {
    if (path == nullptr) {
        return {};
    }
    return path[0] == '/' || directory == AT_FDCWD ? std::string(path) : pathOf(directory) + "/" + path;
}

/// Counts a call that changes the storage directory, and is the kill when it is the chosen one.
void count(const char* function, const std::string& path) {
    const long number = ++calls;
    report("call " + std::to_string(number) + " " + std::to_string(taps.load()) + " " + function + " " + path);
    static const long stopAt = std::atol(setting("DUNMARROW_TRIAL_STOP_AT"));
    if (number == stopAt) {
        kill(getpid(), SIGKILL);
    }
}

void countIfInStorage(const char* function, int descriptor) {
    if (isInStorage(descriptor)) {
        count(function, pathOf(descriptor));
    }
}

void countIfInStorage(const char* function, const std::string& path) {
    if (isInStorage(path)) {
        count(function, path);
    }
}

int openFile(int directory, const char* path, int flags, mode_t mode, const char* function) {
    static const auto call = real<int (*)(int, const char*, int, ...)>("openat");
    const std::string full = pathFrom(directory, path);
    // Reading is no part of a flush.
    const bool watched = isInStorage(full) && (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_DIRECTORY)) != 0;
    if (watched) {
        count(function, full);
    }
    const int descriptor = call(directory, path, flags, mode);
    if (descriptor >= 0 && descriptor < MOST_DESCRIPTORS) {
        inStorage[descriptor] = watched;
    }
    return descriptor;
}

void takeEvent(int found, const SDL_Event* event) {
    if (found != 0 && event != nullptr && event->type == SDL_MOUSEBUTTONUP && event->button.button == SDL_BUTTON_LEFT) {
        report("tap " + std::to_string(++taps));
    }
}

} // namespace

// The mode is an argument only when a file may be created.
#define MODE_OF(flags)                                                                                                 \
    mode_t mode = 0;                                                                                                   \
    if (((flags) & (O_CREAT | O_TMPFILE)) != 0) {                                                                      \
        va_list arguments;                                                                                             \
        va_start(arguments, flags);                                                                                    \
        mode = static_cast<mode_t>(va_arg(arguments, int));                                                            \
        va_end(arguments);                                                                                             \
    }

extern "C" {

int open(const char* path, int flags, ...) {
    MODE_OF(flags)
    return openFile(AT_FDCWD, path, flags, mode, "open");
}

int open64(const char* path, int flags, ...) {
    MODE_OF(flags)
    return openFile(AT_FDCWD, path, flags, mode, "open");
}

int openat(int directory, const char* path, int flags, ...) {
    MODE_OF(flags)
    return openFile(directory, path, flags, mode, "open");
}

int openat64(int directory, const char* path, int flags, ...) {
    MODE_OF(flags)
    return openFile(directory, path, flags, mode, "open");
}

ssize_t write(int descriptor, const void* data, size_t size) {
    static const auto call = real<ssize_t (*)(int, const void*, size_t)>("write");
    countIfInStorage("write", descriptor);
    return call(descriptor, data, size);
}

int fsync(int descriptor) {
    static const auto call = real<int (*)(int)>("fsync");
    countIfInStorage("fsync", descriptor);
    return call(descriptor);
}

int fdatasync(int descriptor) {
    static const auto call = real<int (*)(int)>("fdatasync");
    countIfInStorage("fdatasync", descriptor);
    return call(descriptor);
}

int flock(int descriptor, int operation) {
    static const auto call = real<int (*)(int, int)>("flock");
    countIfInStorage("flock", descriptor);
    return call(descriptor, operation);
}

int close(int descriptor) {
    static const auto call = real<int (*)(int)>("close");
    countIfInStorage("close", descriptor);
    if (descriptor >= 0 && descriptor < MOST_DESCRIPTORS) {
        inStorage[descriptor] = false;
    }
    return call(descriptor);
}

int rename(const char* from, const char* to) {
    static const auto call = real<int (*)(const char*, const char*)>("rename");
    countIfInStorage("rename", std::string(to));
    return call(from, to);
}

int renameat(int fromDirectory, const char* from, int toDirectory, const char* to) {
    static const auto call = real<int (*)(int, const char*, int, const char*)>("renameat");
    countIfInStorage("rename", pathFrom(toDirectory, to));
    return call(fromDirectory, from, toDirectory, to);
}

int unlink(const char* path) {
    static const auto call = real<int (*)(const char*)>("unlink");
    countIfInStorage("unlink", std::string(path));
    return call(path);
}

int unlinkat(int directory, const char* path, int flags) {
    static const auto call = real<int (*)(int, const char*, int)>("unlinkat");
    countIfInStorage("unlink", pathFrom(directory, path));
    return call(directory, path, flags);
}

int rmdir(const char* path) {
    static const auto call = real<int (*)(const char*)>("rmdir");
    countIfInStorage("rmdir", std::string(path));
    return call(path);
}

int remove(const char* path) {
    static const auto call = real<int (*)(const char*)>("remove");
    countIfInStorage("remove", std::string(path));
    return call(path);
}

int mkdir(const char* path, mode_t mode) {
    static const auto call = real<int (*)(const char*, mode_t)>("mkdir");
    countIfInStorage("mkdir", std::string(path));
    return call(path, mode);
}

int SDL_PollEvent(SDL_Event* event) {
    static const auto call = real<int (*)(SDL_Event*)>("SDL_PollEvent");
    const int found = call(event);
    takeEvent(found, event);
    return found;
}

int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
    static const auto call = real<int (*)(SDL_Event*, int)>("SDL_WaitEventTimeout");
    if ((timeout < 0 || timeout > LONGEST_FRAME_MILLISECONDS) && std::exchange(hasDrawn, false)) {
        report("rest " + std::to_string(taps.load()));
    }
    const int found = call(event, timeout);
    takeEvent(found, event);
    return found;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto call = real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    report("frame " + std::to_string(taps.load()));
    hasDrawn = true;
    call(renderer);
}

} // extern "C"
