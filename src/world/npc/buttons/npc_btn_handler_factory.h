#pragma once

#include <functional>
#include <string_view>

#include "world/npc/buttons/npc_btn_handler.h"
#include "world/npc/npc_enums.h"

namespace wm {

/// Makes the handler of a service flag.
using NpcBtnHandlerMaker = std::function<Ref<INpcBtnHandler>(Ref<NpcObject>, Handle<Button>, Action<>)>;

/// Which button of the talk window a flag takes, and what handles it. One line in the handler's file.
struct NpcBtnHandlerType {
    eNpcSysFlag flag = eNpcSysFlag::eNSF_None;
    std::string_view buttonName;
    NpcBtnHandlerMaker create;
};

bool RegisterNpcBtnHandler(const NpcBtnHandlerType& type);

/// Null for a flag that gives no button.
const NpcBtnHandlerType* FindNpcBtnHandler(eNpcSysFlag flag);

}  // namespace wm
