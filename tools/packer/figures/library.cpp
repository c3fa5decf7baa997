/*
 * Resolves colour words and keeps the pieces and plans that figures share. A Library fills itself
 * from its files in order, so a later palette can build on earlier colours or replace them.
 * ColorsOf works on a copy, which leaves the house colours unchanged.
 */
#include "packer/figures/library.h"

#include <cstdlib>

#include "packer/art/shape.h"

namespace wm::art {

void Palette::AddAll(const Element* element) {
    if (!element) {
        return;
    }
    // Words are looked up in the palette as it was before this element, so the order of attributes
    // does not matter and two names can swap colours.
    const Palette before = *this;
    for (const auto& [name, word] : element->attributes) {
        colors[name] = before.Get(word, *element);
    }
}

void Palette::AddOverrides(const Element& element) {
    const Palette before = *this;
    for (const std::string& entry : element.Words("colors")) {
        const size_t equals = entry.find('=');
        if (equals == std::string::npos) {
            element.Fail("\"colors\" needs name=colour, not \"" + entry + "\"");
        }
        colors[entry.substr(0, equals)] = before.Get(entry.substr(equals + 1), element);
    }
}

glm::vec4 Palette::Get(const std::string& word, const Element& user) const {
    // The factor is split off first, so it works on names and hex colours alike. It may exceed 1:
    // a channel of 0.5 with "*1.5" becomes 0.75, and results are clamped to 1. Alpha is left
    // alone.
    if (const size_t star = word.find('*'); star != std::string::npos) {
        const glm::vec4 color = Get(word.substr(0, star), user);
        return {glm::clamp(glm::vec3(color) * std::strtof(word.c_str() + star + 1, nullptr), 0.0f, 1.0f),
                color.a};
    }
    if (word.starts_with('#')) {
        return HexColor(word);
    }
    if (!colors.contains(word)) {
        user.Fail("no colour is named \"" + word + "\"");
    }
    return colors.at(word);
}

Library::Library(const std::vector<pack::Path>& files) {
    for (const pack::Path& file : files) {
        Add(Element::Read(file));
    }
}

Palette Library::ColorsOf(const Element& figure) const {
    Palette palette = colors;
    palette.AddAll(figure.Child("Palette"));
    return palette;
}

// Entries are keyed by tag and name, so a piece and a plan may share a name. try_emplace keeps the
// first entry, and the fault is reported at the second.
void Library::Add(const Element& root) {
    for (const Element& child : root.children) {
        if (child.tag == "Palette") {
            colors.AddAll(&child);
        } else if (!entries.try_emplace({child.tag, child.Text("name")}, child).second) {
            child.Fail("\"" + child.Text("name") + "\" is defined twice");
        }
    }
}

const Element& Library::Get(const std::string& tag, const std::string& name, const Element& user) const {
    const auto entry = entries.find({tag, name});
    if (entry == entries.end()) {
        user.Fail("the library has no <" + tag + "> named \"" + name + "\"");
    }
    // Refers into the map, so the library has to outlive whatever keeps the reference, such as the
    // recipes for clips.
    return entry->second;
}

}  // namespace wm::art
