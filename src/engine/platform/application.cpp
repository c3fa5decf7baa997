/*
 * Runs the process from opening the window to closing it, with a paced frame loop between.
 * File-level flags hold the state: Quit sets one that the loop tests once a frame, while pause and
 * focus changes raise their events only when the value really changes.
 */
#include "engine/platform/application.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/display.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_loop.h"

namespace wm::Application {
namespace {

using Clock = std::chrono::steady_clock;
using FloatSeconds = std::chrono::duration<double>;

// A minimised game still answers the server, at a pace that costs little.
constexpr int kPausedFrameRate = 10;

int targetFrameRate = 60;
bool quitting = false;
bool isPaused = false;
bool isFocused = true;

Clock::duration FrameBudget() {
    const int rate = isPaused ? kPausedFrameRate : targetFrameRate;
    // A rate of 60 allows about 16.7 ms and a pause 100 ms; zero or less means no limit.
    return std::chrono::duration_cast<Clock::duration>(FloatSeconds(rate > 0 ? 1.0 / rate : 0));
}

void RunFrames() {
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    while (!quitting) {
        Display::PumpEvents();
        const Clock::time_point now = Clock::now();
        SceneLoop::RunFrame(FloatSeconds(now - previous).count());
        previous = now;
        if (!isPaused) {
            Display::Present();
        }
        // Counting from the last deadline cancels small oversleeps: with 16 ms, 100 is followed by
        // 116 even after waking at 101. A late frame moves the deadline to now, so no burst of
        // frames follows.
        due = std::max(due + FrameBudget(), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace

int Run(const WindowOptions& options, const Action<>& start) {
    const bool started = Guard("Start-up", [&] {
        Display::Open(options);
        Audio::OpenDevice();
        start();
    });
    if (started) {
        RunFrames();
    }
    Shutdown();
    Audio::CloseDevice();
    Display::Close();
    return started ? EXIT_SUCCESS : EXIT_FAILURE;
}

void Quit() {
    quitting = true;
}

bool IsQuitting() {
    return quitting;
}

bool IsPaused() {
    return isPaused;
}

Event<bool>& OnPause() {
    static Event<bool> event;
    return event;
}

Event<bool>& OnFocus() {
    static Event<bool> event;
    return event;
}

Event<>& OnQuit() {
    static Event<> event;
    return event;
}

void SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) != paused) {
        Guard("Pause", [paused] { OnPause()(paused); });
    }
}

void SetFocused(bool focused) {
    if (std::exchange(isFocused, focused) == focused) {
        return;
    }
    if (!focused) {
        // Keys let go while another window has the focus go unheard and would seem held down.
        Input::ReleaseAll();
    }
    Guard("Focus", [focused] { OnFocus()(focused); });
}

void Shutdown() {
    // Keeps IsQuitting true while scenes are destroyed, even without a call to Quit.
    quitting = true;
    Guard("Quit", OnQuit());
    SceneLoop::Shutdown();
    // Flushed after the scenes, so settings they change while being destroyed are kept.
    SettingsStore::Shared().Flush();
    CredentialStore::Shared().Flush();
    quitting = false;
}

}  // namespace wm::Application
