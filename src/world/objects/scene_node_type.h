#pragma once

namespace wm {

/// The kinds of objects in the world. An object's id is unique within its kind.
enum class eSceneNodeType : int {
    eGOT_None = -1,
    eGOT_Player,
    eGOT_Npc,
    eGOT_ScenePet,
    eGOT_DropItem,
    eGOT_BerrySoftSoil,
    eGOT_Cnt,
};

}  // namespace wm
