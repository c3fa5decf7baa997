/*
 * Exposes the rune type table and the door sprite setter to scripts, which pass the type as a
 * plain number; the set size and percentage are read-only.
 */
#include "engine/gui/sprite.h"
#include "engine/script/script_class.h"
#include "runes/rune_config.h"
#include "runes/rune_tool.h"

namespace wm {

WM_SCRIPT_CLASS(RuneTypeConfig) {
    type.Static("GetConfig", [](std::uint32_t runeType) {
        return RuneTypeConfigMgr::Instance().GetConfig(static_cast<eRuneTypeDef>(runeType));
    });
    type.ReadOnly("SuitNumber", &RuneTypeConfig::SuitNumber);
    type.ReadOnly("SuitPercent", &RuneTypeConfig::SuitPercent);
}

WM_SCRIPT_CLASS(RuneTool) {
    type.Static("SetRuneDoorTypeSprite", &RuneTool::SetRuneDoorTypeSprite);
}

}  // namespace wm
