/*
 * Chooses on each call between SDL's clipboard and a string in this process, so a text set before
 * the window is shown is not carried over to the system when it appears.
 */
#include "engine/platform/clipboard.h"

#include <SDL.h>

#include <memory>

#include "engine/base/log.h"
#include "engine/platform/display.h"

namespace wm::Clipboard {
namespace {

std::string privateText;

}  // namespace

std::string Text() {
    if (!Display::IsShown()) {
        return privateText;
    }
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetText(const std::string& text) {
    if (!Display::IsShown()) {
        privateText = text;
    } else if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("The clipboard refused a text: {0}", SDL_GetError());
    }
}

}  // namespace wm::Clipboard
