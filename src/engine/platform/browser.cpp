/*
 * Hands web pages and folders to the desktop through SDL, or pages to a replacement opener when
 * one is set.
 */
#include "engine/platform/browser.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace wm::Browser {
namespace {

Action<const std::string&> replacement;

bool IsWebAddress(const std::string& url) {
    const std::string lower = ToLower(url);
    const auto isControl = [](unsigned char c) { return std::iscntrl(c); };
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::ranges::none_of(url, isControl);
}

}  // namespace

bool OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Error("Refused to open \"{0}\": it is not a web address", url);
        return false;
    }
    // The desktop's launcher may split its argument at spaces.
    const std::string escaped = ReplaceAll(url, " ", "%20");
    // The replacement gets the escaped address, after the same check as the browser.
    if (replacement) {
        replacement(escaped);
    } else if (SDL_OpenURL(escaped.c_str()) != 0) {
        Log::Error("Cannot open {0}: {1}", url, SDL_GetError());
        return false;
    }
    return true;
}

bool OpenFolder(const std::string& path) {
    // Percent signs go first, or the "%20" made for a space would become "%2520". "a b%" gives
    // "a%20b%25".
    const std::string address = "file://" + ReplaceAll(ReplaceAll(path, "%", "%25"), " ", "%20");
    return SDL_OpenURL(address.c_str()) == 0;
}

void SetOpener(Action<const std::string&> opener) {
    replacement = std::move(opener);
}

}  // namespace wm::Browser
