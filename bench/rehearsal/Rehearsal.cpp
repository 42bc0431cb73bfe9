/*
 * Drives the real game through a chain of phases and reports what each costs in time, memory,
 * frames or record writes. The chain goes from the menu through loads, a still level, taps and
 * zooms to repeated entries, and ends with a quit event. No step waits in place: it queues input
 * or sets a timer and returns, and the rest follows in a callback. _onFrame holds one listener at
 * a time, so a phase must be done with it before another sets its own. Each phase starts from the
 * room, window and stored record that the one before has left.
 */
#include "rehearsal/Rehearsal.h"

#include "core/Configuration.h"
#include "game/GameMain.h"
#include "game/Levels.h"
#include "host/DesktopHost.h"
#include "measures/Measures.h"
#include "menu/Main.h"
#include "menu/Menu.h"
#include "playthrough/Aim.h"
#include "playthrough/RoomState.h"
#include "runtime/display/Bitmap.h"
#include "runtime/events/CallbackScope.h"
#include "save/Save.h"
#include "util/Utility.h"
#include "view/level/LevelFlow.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <stdexcept>

namespace quorvane::bench {

namespace {

using measures::now;
using measures::report;

constexpr int LEVEL = 1;
constexpr int LOADS = 3;
// Counts pairs: each goes into the toilet and back out, so 10 gives 20 figures of `tap_to_frame`.
constexpr int TAPS = 10;
// Also tells zoom() which call is the first, the one that has to set up the window and the
// animation.
constexpr int ZOOMS = 3;
constexpr double SETTLE = 1.5;
constexpr double STILL_SECONDS = 5;
/// The zoom itself takes a second and its fade two.
constexpr double ZOOM_SECONDS = 2;

/// Counts how often a record has been replaced in the storage directory: every write ends in a rename onto it.
class RecordWrites {
public:
    RecordWrites(const std::string& directory, std::string file)
        : _watch(inotify_init1(IN_NONBLOCK)), _file(std::move(file)) {
        // The directory must exist before it can be watched. Only renames from here on are
        // counted.
        std::filesystem::create_directories(directory);
        if (_watch < 0 || inotify_add_watch(_watch, directory.c_str(), IN_MOVED_TO) < 0) {
            throw std::runtime_error("cannot watch " + directory);
        }
    }
    // A copy would close the same descriptor a second time.
    RecordWrites(const RecordWrites&) = delete;
    RecordWrites& operator=(const RecordWrites&) = delete;
    ~RecordWrites() { close(_watch); }

    /// Since the last call.
    int count() {
        int found = 0;
        // The events are read in place, so the buffer needs their alignment. As the watch does not
        // block, read() gives -1 once the queue is empty, and that ends the loop.
        alignas(inotify_event) std::array<char, 4096> buffer{};
        for (ssize_t size = read(_watch, buffer.data(), buffer.size()); size > 0;
             size = read(_watch, buffer.data(), buffer.size())) {
            for (ssize_t offset = 0; offset < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + offset);
                // An event without a name has a length of 0, and its name must not be read. The
                // comparison stops at the first null, so the padding after a name does no harm.
                found += event->len > 0 && _file == event->name;
                // Events differ in size: a header of 16 bytes with 32 for the name puts the next
                // one 48 bytes on.
                offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return found;
    }

private:
    int _watch;
    std::string _file;
};

/// What the first frame of a scene waits for: the pixels of what it shows.
void decodeShown(const DisplayObject& object) {
    // A hidden parent hides its children too, so the whole branch is left out.
    if (!object.visible()) {
        return;
    }
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object); bitmap && bitmap->bitmapData()) {
        bitmap->bitmapData()->decode();
    }
    for (const DisplayObject* child : object.children()) {
        decodeShown(*child);
    }
}

// Keeps references to the host, the game and the record, so all three must outlive it. Its
// callbacks hold `this`, so it must stay where it is while frames and timers run.
class Rehearsal {
public:
    Rehearsal(DesktopHost& host, Main& game, const Bytes& levelRecord, int entries)
        : _host(host), _game(game), _levelRecord(levelRecord), _entries(entries),
          _writes(Runtime::files()->storageDirectory(), "Dunmarrow_Room_" + std::to_string(LEVEL) + ".json") {
        // Registered once for the whole run. The phases swap _onFrame instead, and while that is
        // empty a frame goes by unmeasured.
        _host.onFrameShown([this](double seconds) {
            if (_onFrame) {
                _onFrame(seconds);
            }
        });
        _onFrame = [this](double) {
            if (playthrough::findFrontmost(Runtime::stage(), "CoverScreen")) {
                report("menu_shown", now());
                after(SETTLE, [this] { load(LOADS); });
                // Last, since it destroys this very function.
                _onFrame = nullptr;
            }
        };
    }

private:
    Menu& menu() const { return dynamic_cast<Menu&>(*_game.children().front()); }

    // Looked up afresh at each call, since every entry brings another room. Null while none is on
    // the stage, which whenInLevel relies on.
    Room* room() const { return dynamic_cast<Room*>(playthrough::findFrontmost(Runtime::stage(), "#room")); }

    void after(double seconds, std::function<void()> then) {
        _timers += Runtime::timers().once(seconds, std::move(then));
    }

    void whenInLevel(std::function<void()> then) {
        // Looks again every 0.02 seconds until there is a room and the entering is over, then
        // still waits for SETTLE. `then` is moved along from one try to the next, so it runs once.
        if (room() && !menu().levelFlow().isEntering()) {
            after(SETTLE, std::move(then));
        } else {
            after(0.02, [this, then = std::move(then)]() mutable { whenInLevel(std::move(then)); });
        }
    }

    /// Builds the level as Play does, until its first scene can be drawn, then applies the whole saved game to it as
    /// Continue does, and stores that once.
    void load(int left) {
        if (left == 0) {
            // As the game does when it has let go of a room.
            Utility::runGC();
            menu().levelFlow().enter(LEVEL);
            whenInLevel([this] { sitStill(); });
            return;
        }
        const double started = now();
        _request = GameMain::createRoom(LEVEL, [this, started, left](std::unique_ptr<Room> built) {
            Runtime::stage().addChild(*built);
            decodeShown(*built);
            const double loaded = now();
            built->loadFromReplay(_levelRecord);
            Save::storeRoomReplay(LEVEL, built->replay());
            decodeShown(*built);
            // Taken before the comparison, which therefore stays out of `continue_extra`. Storing
            // the record and decoding what the replay has brought into view are in it.
            const double replayed = now();
            if (built->replay() != _levelRecord) {
                throw std::runtime_error("the saved game of the whole level went astray");
            }
            report("level_load", loaded - started);
            report("continue_extra", replayed - loaded);
            built->removeFromParent();
            built->dispose();
            destroyLater(std::move(built));
            after(SETTLE, [this, left] { load(left - 1); });
        });
    }

    void sitStill() {
        report("level_resident", static_cast<double>(measures::residentMemory()));
        // Starting values, to be subtracted after the wait, so that the loads and the entry before
        // do not show in the figures.
        const int frames = _host.framesDrawn();
        const double cpu = measures::cpuSeconds();
        after(STILL_SECONDS, [this, frames, cpu] {
            report("still_cpu", measures::cpuSeconds() - cpu);
            report("still_seconds", STILL_SECONDS);
            report("still_frames", _host.framesDrawn() - frames);
            tapToFrame(TAPS);
        });
    }

    /// The way a real tap comes: through the window's queue of events.
    static void click(Point point) {
        // A click needs the press before the release. Fractions of the point are cut off: 10.9
        // becomes 10.
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{.type = type};
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = static_cast<int>(point.x);
            event.button.y = static_cast<int>(point.y);
            SDL_PushEvent(&event);
        }
    }

    static void tap(InteractiveObject& target) {
        const Stage& stage = Runtime::stage();
        const Rectangle screen{0, 0, 1.0 * stage.stageWidth(), 1.0 * stage.stageHeight()};
        const auto point = playthrough::findPatch(Runtime::stage(), target, screen, 4);
        if (!point) {
            throw std::runtime_error("nowhere to tap " + target.name());
        }
        click(*point);
    }

    InteractiveObject& toilet() const { return playthrough::objectOf(playthrough::topScene(*room()), "toilet"); }

    /// Into the toilet and back out, each tap timed to the frame that shows it.
    void tapToFrame(int left) {
        if (left == 0) {
            zoom(ZOOMS);
            return;
        }
        const auto timeTo = [this](InteractiveObject& target, std::function<void()> then) {
            // The clock starts before the search for a place to tap, so that search is part of the
            // figure.
            const double tapped = now();
            tap(target);
            _onFrame = [this, tapped, then = std::move(then)](double) {
                report("tap_to_frame", now() - tapped);
                // Hands on a copy of `then`, because the next line destroys this function and all
                // that it has captured.
                after(0.5, then);
                _onFrame = nullptr;
            };
        };
        // The inner function runs after tapToFrame has returned, so it takes timeTo by value; a
        // reference would dangle. The way back starts half a second after the frame of the way in.
        timeTo(toilet(),
               [this, left, timeTo] { timeTo(room()->backButton(), [this, left] { tapToFrame(left - 1); }); });
    }

    static void resizeWindow(int width, int height) {
        // The window is found through the OpenGL context current on this thread, so another kind
        // of renderer ends in the throw.
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        if (window == nullptr) {
            throw std::runtime_error("the window draws without OpenGL");
        }
        SDL_SetWindowSize(window, width, height);
    }

    static void pressEscape() {
        SDL_Event event{.type = SDL_KEYDOWN};
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&event);
    }

    /// Into the toilet with the player's animation on, at 1920 x 1080, timing each frame of the zoom and its fade.
    void zoom(int left) {
        if (left == ZOOMS) {
            resizeWindow(1920, 1080);
            Configuration::expensiveAnimation = true;
        }
        if (left == 0) {
            Configuration::expensiveAnimation = false;
            resizeWindow(1280, 720);
            // enterAgain reads the record from the storage, so the whole level's record is put
            // there first, whatever the taps have left.
            Save::storeRoomReplay(LEVEL, _levelRecord);
            after(SETTLE, [this] { enterAgain(_entries); });
            return;
        }
        after(SETTLE, [this, left] {
            const double started = now();
            tap(toilet());
            _onFrame = [started](double seconds) {
                // The timer below can fire a little late. This check keeps frames after the two
                // seconds out of the figures.
                if (now() - started < ZOOM_SECONDS) {
                    report("zoom_frame", seconds);
                }
            };
            after(ZOOM_SECONDS, [this, left] {
                // Cleared before the tap back, so that the frames of the way out are not reported
                // as the zoom's.
                _onFrame = nullptr;
                tap(room()->backButton());
                zoom(left - 1);
            });
        });
    }

    /// Back to the main menu and into the level again by Continue, so many times, with the whole level's record.
    void enterAgain(int left) {
        if (left == 0) {
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
            return;
        }
        pressEscape();
        after(SETTLE, [this, left] {
            // Called only to empty the queue: renames up to here, such as those from leaving the
            // level, must not count towards this entry.
            _writes.count();
            menu().levelFlow().enter(LEVEL, Save::getRoomReplayData(LEVEL));
            whenInLevel([this, left] {
                report("entry_writes", _writes.count());
                report("entry_resident", static_cast<double>(measures::residentMemory()));
                enterAgain(left - 1);
            });
        });
    }

    DesktopHost& _host;
    Main& _game;
    const Bytes& _levelRecord;
    int _entries;
    RecordWrites _writes;
    std::function<void(double)> _onFrame;
    RoomRequest _request;
    Handles _timers;
};

} // namespace

int rehearse(const Bytes& levelRecord, int entries) {
    DesktopHost host;
    registerLevels();
    Main game;
    Runtime::stage().addChild(game);
    // Made before the host runs, so that it sees the menu's first frame, and declared last, so
    // that it goes before the game and the host it refers to.
    Rehearsal rehearsal(host, game, levelRecord, entries);
    host.run();
    return 0;
}

} // namespace quorvane::bench
