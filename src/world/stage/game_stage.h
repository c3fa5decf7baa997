/*
 * Names the game's stages; their order matters, as stage_mgr.cpp compares them and indexes a table
 * by them.
 */
#pragma once

namespace wm {

enum eGameStage : int {
    eGS_Launch,
    eGS_Login,
    eGS_Main,
    eGS_Fight,
    eGS_Lottery,
    eGS_SelectRole,
    eGS_SelectPet,
    eGS_Cnt,
};

}  // namespace wm
