#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace wm {

struct StyledCharacter {
    char32_t code = 0;
    std::optional<Color> color;

    /// An index into `StyledText::links`, or -1.
    int link = -1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct StyledText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;
};

/// `[RRGGBB]` and `[RRGGBBAA]` begin a colour and `[-]` returns to the one before; `[url=target]`, `[b]`,
/// `[i]` and `[u]` last until `[/url]` and so on. Anything else in brackets is text.
namespace Markup {

/// Bytes that are not UTF-8 become the replacement character.
StyledText Parse(std::string_view text, bool readTags = true);

/// The text as it is shown.
std::string Strip(std::string_view text);

/// Makes a player's text safe to put into a marked-up one: it looks the same but holds no tag.
std::string Escape(std::string_view text);

}  // namespace Markup

}  // namespace wm
