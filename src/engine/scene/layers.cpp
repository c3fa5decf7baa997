/*
 * Maps layer names to bit numbers and folds a list of names into a mask, word by word from left to
 * right.
 */
#include "engine/scene/layers.h"

#include <utility>

#include "engine/base/format.h"
#include "engine/base/text.h"

namespace wm::Layers {
namespace {

constexpr std::pair<std::string_view, int> kNames[] = {
    {"Default", kDefault}, {"Ignore Raycast", 2}, {"Water", 4},        {"UI", kUI},    {"BackgroundUI", 8},
    {"FightObject", 9},    {"Scene", 10},         {"Sprite", 11},      {"Player", 12}, {"NPC", 13},
    {"UIModel", 14},       {"SpriteSelf", 18},    {"SpriteEnemy", 19},
};

}  // namespace

int FromName(std::string_view name) {
    for (const auto& [known, layer] : kNames) {
        if (known == name) {
            return layer;
        }
    }
    return -1;
}

std::uint32_t ParseMask(std::string_view names) {
    std::uint32_t mask = 0;
    for (const std::string& word : SplitNonEmpty(names)) {
        const bool removes = word.starts_with('-');
        // FromName gives -1 for an unknown name, which MaskOf turns into 0, so no bits means no
        // such layer; "-*" fails that way too.
        const std::uint32_t bits = word == "*" ? kEverything : MaskOf(FromName(word.substr(removes ? 1 : 0)));
        if (bits == 0) {
            throw Error(Format("There is no layer \"{0}\"", word));
        }
        // Order counts: "* -UI" ends as 0xFFFFFFDF, but "-UI *" as every layer.
        mask = removes ? mask & ~bits : mask | bits;
    }
    return mask;
}

}  // namespace wm::Layers
