/*
 * A scene component that exposes a pet's walking and talking values as named fields and notes its
 * starting position.
 */
#include "world/scene_pets/scene_pet_config_info.h"

#include "config/msg_cfg_tool.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {

WM_COMPONENT(ScenePetConfigInfo);

// The default line comes from the message table; Describe exposes it for change.
ScenePetConfigInfo::ScenePetConfigInfo() : talk(MsgCfgTool::GetMessage("NpcConfigInfo_0")) {}

void ScenePetConfigInfo::Describe(Fields& fields) {
    fields.Add("ID", ID);
    fields.Add("walkSpeed", walkSpeed);
    fields.Add("walkRange", walkRange);
    fields.Add("talkRange", talkRange);
    fields.Add("talk", talk);
}

void ScenePetConfigInfo::Awake() {
    initPos = node->Position();
}

}  // namespace wm
