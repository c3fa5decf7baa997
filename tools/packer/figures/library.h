#pragma once

#include <map>
#include <string>
#include <vector>

#include "packer/figures/element.h"

namespace wm::art {

// Colours by name. Adding a name again replaces its colour.
class Palette {
public:
    // Every attribute of a <Palette> or <Flash> element; nothing for none.
    void AddAll(const Element* element);
    // The element's `colors="name=colour ..."`.
    void AddOverrides(const Element& element);

    // `word` is "#rrggbb" or a name, and may end in "*0.8" to darken it. A fault is reported at `user`.
    glm::vec4 Get(const std::string& word, const Element& user) const;

private:
    std::map<std::string, glm::vec4> colors;
};

// What figures share: the house colours, pieces to <Use>, and body plans with their clips.
class Library {
public:
    explicit Library(const std::vector<pack::Path>& files);

    // The house colours, and over them the figure's own <Palette>.
    Palette ColorsOf(const Element& figure) const;
    // The <Piece> or <Plan> (by `tag`) of that name. A fault is reported at `user`.
    const Element& Get(const std::string& tag, const std::string& name, const Element& user) const;

private:
    void Add(const Element& root);

    Palette colors;
    std::map<std::pair<std::string, std::string>, Element> entries;
};

}  // namespace wm::art
