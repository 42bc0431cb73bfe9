/*
 * Turns a script into frames at a fixed rate. `perform` calls back for taps, pauses, clues and
 * finished quests, and `roll` moves the clock frame by frame and hands the pictures to the reel of
 * the current `_quest`. A pause is not filmed when it falls due: it is noted in `_owesPause`, and
 * whatever comes next decides how long it lasts. Rings are stamped with the running `_frame`, so
 * their age follows the film and not the real time.
 */
#include "walkthrough/Filmmaker.h"

#include "escapes/Quests.h"
#include "playthrough/Performance.h"
#include "runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace quorvane::playthrough {
namespace {

/// A quest's reel opens on a still moment, and lets the last change be seen before it ends.
constexpr double OPENING_SECONDS = 1;
constexpr double CLOSING_SECONDS = 1;
/// After the level's last tap, for the way out to be seen.
constexpr double EXIT_SECONDS = 3;
/// A second tap on the same wheel or key comes sooner than a move to something else.
constexpr double REPEAT_SECONDS = 0.7;
constexpr double STUDY_SECONDS = 3;
/// A viewer has to find the prompt before it goes.
constexpr double PROMPT_SECONDS = 1.5;

/// The ring shows where the finger comes down a moment before the tap, and then spreads and fades.
constexpr double FINGER_SECONDS = 0.3;
constexpr double RING_SECONDS = 0.9;
constexpr double RING_START_RADIUS = 12;
constexpr double RING_GROWTH = 22;
constexpr double RING_WIDTH = 4.5;
constexpr double SHADOW_WIDTH = 9;
constexpr double SHADOW_ALPHA = 0.5;

/// Lays a circle of the given width around the centre over the frame, in grey `shade`, smoothed at its edges.
void paintCircle(Raster& frame, Point centre, double radius, double width, std::uint8_t shade, double alpha) {
    const double reach = radius + width;
    // Only a square around the circle is visited, cut to the frame, so a ring near the edge writes
    // nothing outside the picture.
    const int left = std::max(0, static_cast<int>(centre.x - reach));
    const int right = std::min(frame.width - 1, static_cast<int>(centre.x + reach) + 1);
    const int top = std::max(0, static_cast<int>(centre.y - reach));
    const int bottom = std::min(frame.height - 1, static_cast<int>(centre.y + reach) + 1);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const double distance = std::hypot(x + 0.5 - centre.x, y + 0.5 - centre.y);
            // Full inside the stroke, falling to nothing across one pixel at its edge. With radius
            // 20 and width 4, a pixel at distance 21 is fully covered, one at 22 by half, and one
            // at 22.5 not at all.
            const double cover = std::clamp(width / 2 + 0.5 - std::abs(distance - radius), 0.0, 1.0) * alpha;
            if (cover <= 0) {
                continue;
            }
            std::uint8_t* pixel = frame.pixel(x, y);
            // Stops before the alpha channel, which keeps its value.
            for (int channel = 0; channel < Raster::ALPHA; ++channel) {
                pixel[channel] = static_cast<std::uint8_t>(std::lround(pixel[channel] * (1 - cover) + shade * cover));
            }
        }
    }
}

} // namespace

Filmmaker::Filmmaker(OffscreenCamera& camera, Session& session, Reels& reels)
    : _camera(camera), _session(session), _reels(reels) {}

void Filmmaker::film(const Script& script) {
    Room& room = _session.room();
    bool isOver = false;
    const Handle listener = room.addEventListener(Room::ROOM_FINISHED, [&isOver] { isOver = true; });
    _quest = Quests::list().front().id;
    roll(OPENING_SECONDS);
    perform(script, room,
            {.tap = [this](InteractiveObject& target) { tap(target); },
             .pause = [this] { _owesPause = true; },
             .study =
                 [this] {
                     payPause(SETTLING_SECONDS);
                     roll(STUDY_SECONDS);
                 },
             .questDone = [this](unsigned quest) { finishQuest(quest); }});
    // No tap follows the last input to pay for its pause. It has to pass before `isOver` is looked
    // at, since the level may finish only during it.
    payPause(SETTLING_SECONDS);
    if (!isOver) {
        throw std::runtime_error("The walkthrough stops short of the level's exit.");
    }
    roll(EXIT_SECONDS);
    _reels.end(_quest);
}

void Filmmaker::tap(InteractiveObject& target) {
    declineRating();
    // Another tap on the same target waits 0.7 seconds: 0.4 pass first, then the ring appears, and
    // the tap follows 0.3 later. With no pause owed both parts are 0, and the tap comes at once.
    const double pause =
        std::exchange(_owesPause, false) ? (&target == _lastTarget ? REPEAT_SECONDS : SETTLING_SECONDS) : 0;
    const double lead = std::min(pause, FINGER_SECONDS);
    roll(pause - lead);
    const Rectangle bounds = target.globalBounds();
    // Asked only after the pause, when the target has had time to come to rest. A target without a
    // free spot gets its ring at the middle of its bounds, and one with empty bounds gets none.
    if (const auto point = _session.aim(target); point || !bounds.isEmpty()) {
        _rings.push_back({point.value_or(bounds.center()), _frame});
    }
    roll(lead);
    _session.tap(target);
    _lastTarget = &target;
}

// Does on film what the session's own method would do between frames. It comes before each tap, so
// that the session finds no prompt left to close.
void Filmmaker::declineRating() {
    if (_session.find("RateScreen") == nullptr) {
        return;
    }
    payPause(SETTLING_SECONDS);
    roll(PROMPT_SECONDS);
    const Point skip = _session.find("skipButton")->globalBounds().center();
    _rings.push_back({skip, _frame});
    roll(FINGER_SECONDS);
    _session.click(skip);
    // The prompt breaks a run of taps on one target, so the next tap waits the full settling time
    // and not the short repeat.
    _lastTarget = nullptr;
    _owesPause = true;
}

void Filmmaker::payPause(double seconds) {
    // Clears the debt as it pays it, so a quest that ends right after a studied clue does not wait
    // twice.
    if (std::exchange(_owesPause, false)) {
        roll(seconds);
    }
}

void Filmmaker::finishQuest(unsigned quest) {
    // Frames are filed under `_quest`, so a script out of step with the game would put them in the
    // wrong reel.
    if (quest != _quest) {
        throw std::runtime_error("The walkthrough finishes quest " + std::to_string(quest) + " while quest " +
                                 std::to_string(_quest) + " is the one on offer.");
    }
    payPause(SETTLING_SECONDS);
    // Rolled while `_quest` is still the finished one, so that these frames close its reel and do
    // not open the next.
    roll(CLOSING_SECONDS);
    _reels.end(_quest);
    _quest = Quests::list().front().id;
}

void Filmmaker::roll(double seconds) {
    // Rounds to whole frames: 1 second is 25 of them, and less than 0.02 seconds is none.
    const int frames = static_cast<int>(std::lround(seconds * FRAMES_PER_SECOND));
    for (int count = 0; count < frames; ++count) {
        _session.wait(1.0 / FRAMES_PER_SECOND);
        ++_frame;
        // A ring lives 22.5 frames, so it is still drawn at 22 and gone at 23. This comes before
        // the drawing and keeps the age there from passing 1.
        std::erase_if(_rings,
                      [this](const Ring& ring) { return _frame - ring.firstFrame > RING_SECONDS * FRAMES_PER_SECOND; });
        if (_reels.wants(_quest)) {
            Raster frame = _camera.photograph(Runtime::stage());
            drawRings(frame);
            _reels.frame(_quest, frame);
        }
    }
}

void Filmmaker::drawRings(Raster& frame) {
    for (const Ring& ring : _rings) {
        const double age = (_frame - ring.firstFrame) / (RING_SECONDS * FRAMES_PER_SECOND);
        // Spreads fast and then slows down: the radius is 12 at first, 28.5 at half the ring's
        // life and 34 at its end.
        const double radius = RING_START_RADIUS + RING_GROWTH * (1 - (1 - age) * (1 - age));
        // Stays 0 until the finger comes down at 0.3 seconds. At 0.6 it is 0.5, which leaves an
        // alpha of 0.75.
        const double fading = std::max(0.0, (age * RING_SECONDS - FINGER_SECONDS) / (RING_SECONDS - FINGER_SECONDS));
        const double alpha = 1 - fading * fading;
        // The shadow goes first and is twice as wide, so a dark rim shows on both sides of the
        // white ring and sets it off from a bright scene.
        paintCircle(frame, ring.centre, radius, SHADOW_WIDTH, 0, SHADOW_ALPHA * alpha);
        paintCircle(frame, ring.centre, radius, RING_WIDTH, 255, alpha);
    }
}

void Fingerprint::add(const Raster& frame) {
    constexpr std::uint64_t PRIME = 1099511628211ULL;
    const std::size_t words = frame.bytes.size() / sizeof(std::uint64_t);
    // Takes eight bytes at a time and carries the value on from frame to frame, so the order of
    // the frames counts as well as their content. At 960 by 540 with 4 bytes a pixel, a frame is
    // 259200 words with nothing left over.
    for (std::size_t index = 0; index < words; ++index) {
        std::uint64_t word = 0;
        // Copied and not read through a cast pointer, because the bytes need not be aligned for a
        // 64-bit word.
        std::memcpy(&word, frame.bytes.data() + index * sizeof word, sizeof word);
        _value = (_value ^ word) * PRIME;
    }
}

} // namespace quorvane::playthrough
