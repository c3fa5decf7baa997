#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/callback.h"

namespace wm {

struct FieldContext;

/// Turns the "@Key" texts of layouts into the player's language.
namespace Localiser {

/// Answers empty for an unknown key, which is then shown as it stands.
using Lookup = Callback<std::optional<std::string>(const std::string& key)>;

/// Texts that were looked up before are looked up again.
void Set(Lookup lookup);

}  // namespace Localiser

/// A field that holds a text, or in a file "@Key" ("@@" begins a text with one "@"). The key is looked up
/// when a copy of the layout first needs it. A text set by code is never a key.
class LocalText {
public:
    LocalText() = default;
    explicit LocalText(std::string text) : text(std::move(text)) {}
    static LocalText FromKey(std::string key);

    const std::string& Get() const;

    /// True for a key that the localiser does not know.
    bool IsMissing() const;

    /// Has the key, if there is one, looked up again.
    void Forget() { lookedUpIn = -1; }

private:
    bool IsStale() const;

    std::string key;
    mutable std::string text;
    mutable int lookedUpIn = -1;
    mutable bool missing = false;
};

/// "\n" in a file's text is a line break.
void ParseField(std::string_view text, const FieldContext& context, LocalText& value);

}  // namespace wm
