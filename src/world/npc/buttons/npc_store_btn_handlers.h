#pragma once

#include "world/npc/buttons/npc_btn_handler.h"

namespace wm {

/// Opens the NPC's hair store.
class NpcHairStoreBtnHandler : public INpcBtnHandler {
public:
    using INpcBtnHandler::INpcBtnHandler;

    void OnButtonClicked() override;
};

/// Opens the NPC's clothes store.
class NpcStylishStoreBtnHandler : public INpcBtnHandler {
public:
    using INpcBtnHandler::INpcBtnHandler;

    void OnButtonClicked() override;
};

/// Opens the NPC's item store.
class NpcItemStoreBtnHandler : public INpcBtnHandler {
public:
    using INpcBtnHandler::INpcBtnHandler;

    void OnButtonClicked() override;
};

}  // namespace wm
