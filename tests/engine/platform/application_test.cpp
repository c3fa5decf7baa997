#include "engine/platform/application.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/text.h"
#include "engine/gui/gui_input.h"
#include "engine/gui/sprite.h"
#include "engine/gui/ui_root.h"
#include "engine/platform/display.h"
#include "engine/render/renderer.h"

namespace wm {
namespace {

void PushMouseButton(Uint32 type, int x, int y) {
    SDL_Event event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
    SDL_PushEvent(&event);
}

Task QuitAfter(int frames) {
    while (frames-- > 0) {
        co_await NextFrame();
    }
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

void PlayInAWindow() {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    List<std::string> heard;
    Handle<Node> button;
    const int exitCode = Application::Run({.width = 640, .height = 360}, [&] {
        button = Node::Create("Button", UIRoot::Create("Root")->GetNode());
        button->SetLocalPosition({-900, 500, 0});
        button->Add<ColorRect>()->SetSize({100, 100});
        EventListener::Of(button)->onClick.Add(nullptr, [&] { heard.push_back("click"); });
        Application::OnQuit().Add(button.Get(), [&] { heard.push_back("quit"); });
        PushMouseButton(SDL_MOUSEBUTTONDOWN, 20, 15);
        PushMouseButton(SDL_MOUSEBUTTONUP, 20, 15);
        StartTask(QuitAfter(4));
    });
    fprintf(stderr, "code %d, heard %s, %d drawn, %s", exitCode, Join(heard, " ").c_str(),
            Renderer::Stats().drawCalls, button || Display::HasContext() ? "alive" : "gone");
    // Skips the leak check, which cannot tell what the unloaded driver has kept.
    std::_Exit(0);
}

// In a process of its own, since a process has one window in its life.
TEST(ApplicationDeathTest, RunsAWindowUntilItIsClosed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(PlayInAWindow(), testing::ExitedWithCode(0), "code 0, heard click quit, 1 drawn, gone");
}

void PlayWithoutADisplay() {
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        unsetenv(variable);
    }
    bool started = false;
    const int exitCode = Application::Run({.width = 640, .height = 360}, [&] {
        started = true;
        Application::Quit();
    });
    std::_Exit(started ? EXIT_SUCCESS : exitCode);
}

// A game that nobody can see says why and ends before it starts, rather than drawing where nobody looks.
TEST(ApplicationDeathTest, EndsAtOnceWithoutADisplay) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(PlayWithoutADisplay(), testing::ExitedWithCode(EXIT_FAILURE), "There is no display");
}

}  // namespace
}  // namespace wm
