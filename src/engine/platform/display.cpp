#include "engine/platform/display.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>

#include "engine/base/format.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/mouse.h"
#include "engine/platform/screen.h"

namespace wm::Display {
namespace {

constexpr int kMouseFingerId = 0;
constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;
constexpr int kWindowSamples = 4;
constexpr int kDepthBits = 24;
constexpr int kHiddenSize = 16;
constexpr const char* kSoftwareDrawingThreads = "4";

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool shown = false;

[[noreturn]] void Fail(std::string_view what) {
    throw Error(Format("{0}: {1}", what, SDL_GetError()));
}

void StartVideo() {
    // Mesa's software rasteriser starts a thread for every core, and past a few they only wait on each other:
    // an idle world then kept six cores busy for no more frames than four threads give.
    setenv("LP_NUM_THREADS", kSoftwareDrawingThreads, 0);
    // Fingers and the mouse are both turned into touches here, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("There is no display");
    }
}

// With no display the video system falls back to a driver that draws where nobody sees, as fast as it can;
// only one who asks for it by name means to play there.
void RequireDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool isUnseen = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    if (isUnseen && (!asked || driver != asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("There is no display to show the game on; SDL_VIDEODRIVER=offscreen runs it unseen");
    }
}

bool TryCreate(const WindowOptions& options, Uint32 flags, int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.width, options.height, flags | SDL_WINDOW_OPENGL);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (window && !context) {
        SDL_DestroyWindow(std::exchange(window, nullptr));
    }
    return context != nullptr;
}

void ReportSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::SetSize(width, height);
}

Vec2 FromFraction(float x, float y) {
    return Vec2(x, 1 - y) * Screen::Size();
}

// The window's own units are not pixels on a dense display.
Vec2 FromWindow(int x, int y) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    return FromFraction(static_cast<float>(x) / width, static_cast<float>(y) / height);
}

Key ToKey(SDL_Keycode code) {
    static constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
        {SDLK_ESCAPE, Key::Escape},   {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Return},
        {SDLK_KP_ENTER, Key::Return}, {SDLK_TAB, Key::Tab},        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},   {SDLK_SPACE, Key::Space},    {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},     {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},       {SDLK_END, Key::End}};
    if (code >= SDLK_a && code <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    }
    for (const auto& [named, key] : kNamedKeys) {
        if (named == code) {
            return key;
        }
    }
    return Key::None;
}

void HandleKey(const SDL_KeyboardEvent& event) {
    if (const Key key = ToKey(event.keysym.sym); key != Key::None) {
        Input::Post(KeyEvent{key, event.type == SDL_KEYDOWN, (event.keysym.mod & KMOD_CTRL) != 0,
                             (event.keysym.mod & KMOD_SHIFT) != 0});
    }
}

void HandleButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button == SDL_BUTTON_LEFT) {
        const Vec2 position = FromWindow(event.x, event.y);
        Input::Post(TouchEvent{kMouseFingerId, down ? TouchPhase::Began : TouchPhase::Ended, position});
        Input::Post(MouseMoveEvent{position});
    } else if (event.button == SDL_BUTTON_MIDDLE) {
        Mouse::SetHeld(Mouse::Button::Middle, down);
    } else if (event.button == SDL_BUTTON_RIGHT) {
        Mouse::SetHeld(Mouse::Button::Right, down);
    }
}

void HandleMotion(const SDL_MouseMotionEvent& event) {
    const Vec2 position = FromWindow(event.x, event.y);
    if (event.state & SDL_BUTTON_LMASK) {
        Input::Post(TouchEvent{kMouseFingerId, TouchPhase::Moved, position});
    }
    Input::Post(MouseMoveEvent{position});
}

void HandleFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // A laptop's touch pad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        const int fingerId = kMouseFingerId + 1 + static_cast<int>(event.fingerId);
        Input::Post(TouchEvent{fingerId, phase, FromFraction(event.x, event.y)});
    }
}

void HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return ReportSize();
        case SDL_WINDOWEVENT_MINIMIZED:
            return Application::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return Application::SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return Application::SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return Application::SetFocused(false);
    }
}

void HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return Application::Quit();
        case SDL_APP_WILLENTERBACKGROUND:
            return Application::SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND:
            return Application::SetPaused(false);
        case SDL_WINDOWEVENT:
            return HandleWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key);
        case SDL_TEXTINPUT:
            return Input::Post(TextEvent{event.text.text});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return HandleButton(event.button);
        case SDL_MOUSEMOTION:
            return HandleMotion(event.motion);
        case SDL_MOUSEWHEEL:
            return Input::Post(WheelEvent{event.wheel.preciseY});
        case SDL_FINGERDOWN:
            return HandleFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION:
            return HandleFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP:
            return HandleFinger(event.tfinger, TouchPhase::Ended);
    }
}

}  // namespace

void Open(const WindowOptions& options) {
    StartVideo();
    RequireDisplay();
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // In software, samples for the whole window cost too much; the cameras then smooth the scene by
    // themselves.
    if (TryCreate(options, flags, kWindowSamples) && DrawsInSoftware()) {
        SDL_GL_DeleteContext(std::exchange(context, nullptr));
        SDL_DestroyWindow(std::exchange(window, nullptr));
    }
    if (!context && !TryCreate(options, flags, 0)) {
        Fail("Cannot open a window with OpenGL ES 3");
    }
    shown = true;
    SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    ReportSize();
}

void RequireContext() {
    if (context) {
        return;
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody pumps events here, so an interrupt must keep its usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StartVideo();
    if (!TryCreate({.width = kHiddenSize, .height = kHiddenSize}, SDL_WINDOW_HIDDEN, 0)) {
        Fail("Cannot make an OpenGL ES 3 context");
    }
    // Nobody closes this context, and static objects must not call the driver once that has shut down.
    std::atexit([] { context = nullptr; });
}

void Close() {
    if (context) {
        SDL_GL_DeleteContext(std::exchange(context, nullptr));
        SDL_DestroyWindow(std::exchange(window, nullptr));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    shown = false;
}

bool DrawsInSoftware() {
    const auto* device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return device && std::string_view(device).starts_with("llvmpipe");
}

bool IsShown() {
    return shown;
}

bool HasContext() {
    return context != nullptr;
}

void PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        HandleEvent(event);
    }
}

void Present() {
    SDL_GL_SwapWindow(window);
    // Each frame is drawn whole before the next begins. The software driver starts a scene of its own for a
    // pass asked for while earlier ones are still drawn, and each scene keeps the triangles it last binned
    // until it is taken up again: frames that queued as the world was entered left about 50 MB so held.
    glFinish();
}

}  // namespace wm::Display
