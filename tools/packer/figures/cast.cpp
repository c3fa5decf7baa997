/*
 * Resolves a palette for the source element and lets Figure::Add walk the tree under it. Whole
 * creatures are added directly, while balls and worn parts go through AddPart, which fetches a
 * shared piece and recolours it. Dress has to add the skeleton before the parts, since they bind
 * to bones that already exist.
 */
#include "packer/figures/cast.h"

#include <algorithm>

namespace wm::art {
namespace {

// The palette comes by value, so the overrides of one worn part do not reach the next.
void AddPart(Figure& figure, const Element& part, const Library& library, Palette palette) {
    palette.AddOverrides(part);
    figure.Add(library.Get("Piece", part.Text("piece"), part), library, palette);
}

}  // namespace

Figure BuildFigure(const Element& source, const Library& library) {
    Figure figure;
    figure.Add(source, library, library.ColorsOf(source));
    return figure;
}

Figure BuildFlashFigure(const Element& source, const Library& library) {
    Palette palette = library.ColorsOf(source);
    palette.AddAll(source.Child("Flash"));
    Figure figure;
    figure.Add(source, library, palette);
    return figure;
}

Figure BuildBall(const Element& part, const Library& library) {
    Figure figure;
    AddPart(figure, part, library, library.ColorsOf(part));
    return figure;
}

Figure Dress(const Element& role, const std::vector<std::string>& outfit, const Library& library) {
    const Palette palette = library.ColorsOf(role);
    Figure figure;
    figure.Add(library.Get("Piece", "Skeleton", role), library, palette);
    const size_t boneCount = figure.bones.size();
    for (const std::string& name : outfit) {
        const auto part = std::ranges::find_if(role.children, [&](const Element& child) {
            return child.tag == "Part" && child.Text("name") == name;
        });
        if (part == role.children.end()) {
            role.Fail("no part is named \"" + name + "\"");
        }
        AddPart(figure, *part, library, palette);
        // An eye would also add a bone here if the skeleton had none for its side.
        if (figure.bones.size() != boneCount) {
            part->Fail("a part cannot add bones: the game binds it to the role's own");
        }
    }
    return figure;
}

}  // namespace wm::art
