/*
 * Turns a title number into a sprite name and an atlas and puts that image on the given sprite: 1
 * to 10 use one naming scheme and atlas, 101 to 107 the other, and the rest are refused before the
 * sprite is touched.
 */
#include "world/players/player_title_sprite.h"

#include "engine/base/format.h"
#include "engine/gui/sprite.h"
#include "engine/scene/node.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm::PlayerTitleSprite {
namespace {

using enum ePlayerTitleType;

constexpr float kTitleScale = 0.9F;

bool IsPvpTitle(ePlayerTitleType title) {
    return title >= ePTT_TitleLevel_1 && title <= ePTT_TitleLevel_10;
}

bool IsArenaTitle(ePlayerTitleType title) {
    return title >= ePTT_TitleLevel_101 && title <= ePTT_TitleLevel_107;
}

}  // namespace

bool IsTitle(ePlayerTitleType title) {
    return IsPvpTitle(title) || IsArenaTitle(title);
}

bool Show(Handle<Sprite> sprite, ePlayerTitleType title) {
    if (!sprite || !IsTitle(title)) {
        return false;
    }
    const bool isPvp = IsPvpTitle(title);
    // The first scheme pads to two digits and the second does not: title 3 gives pvp_chenghao03,
    // title 101 gives arena_title_101.
    const std::string name =
        Format(isPvp ? "pvp_chenghao{0:D2}" : "arena_title_{0}", static_cast<int>(title));
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(sprite, isPvp ? "Pvp3Atals" : "FightAtlas", name);
    // Taken after the new image is set, so that the size is not that of an earlier badge.
    sprite->SetNaturalSize();
    sprite->GetNode()->SetLocalScale(Vec3(kTitleScale));
    sprite->GetNode()->SetActive(true);
    return true;
}

}  // namespace wm::PlayerTitleSprite
