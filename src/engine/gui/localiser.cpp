/*
 * Caches each keyed text with the generation of the lookup that produced it; setting a new lookup
 * raises the generation, which makes the cached ones stale.
 */
#include "engine/gui/localiser.h"

#include "engine/base/text.h"

namespace wm {
namespace {

Localiser::Lookup currentLookup;
int generation = 0;

}  // namespace

void Localiser::Set(Lookup lookup) {
    currentLookup = std::move(lookup);
    ++generation;
}

LocalText LocalText::FromKey(std::string key) {
    LocalText keyed;
    keyed.key = std::move(key);
    return keyed;
}

bool LocalText::IsStale() const {
    return !key.empty() && lookedUpIn != generation;
}

const std::string& LocalText::Get() const {
    if (IsStale()) {
        lookedUpIn = generation;
        const std::optional<std::string> found = currentLookup ? currentLookup(key) : std::nullopt;
        // A miss is cached too, until the next `Set` or `Forget`.
        missing = !found;
        text = found.value_or(key);
    }
    return text;
}

bool LocalText::IsMissing() const {
    // `missing` is only current after a lookup.
    Get();
    return missing;
}

void ParseField(std::string_view text, const FieldContext&, LocalText& value) {
    const bool marked = text.starts_with('@');
    text.remove_prefix(marked ? 1 : 0);
    // "@Play" gives the key "Play", "@@home" the text "@home".
    const bool isKey = marked && !text.starts_with('@');
    value = isKey ? LocalText::FromKey(std::string(text)) : LocalText(ReplaceAll(text, "\\n", "\n"));
}

}  // namespace wm
