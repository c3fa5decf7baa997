/*
 * Copies the server's info sync into the fields that the getters read, and joins the pet manager's
 * deletion check for as long as the module is registered.
 */
#include "app/values/misc_mgr.h"

#include "engine/base/checked.h"
#include "net/net_mgr.h"
#include "protocol/system/value.pb.h"

namespace wm {
namespace {

// Rounds up: ids 1 to 3 give 1, and 4 to 6 give 2.
int FamilyOf(std::uint32_t petCfgId) {
    constexpr float kSpeciesPerFamily = 3;
    return CeilToInt(static_cast<float>(petCfgId) / kSpeciesPerFamily);
}

}  // namespace

WM_GAME_MODULE(MiscMgr);

void MiscMgr::Init() {
    NetMgr::Instance().RegMsgAction(MSG_MISC_INFO_SYNC, this, &MiscMgr::OnMiscInfoSync);
    NetMgr::Instance().RegMsgAction(MSG_MISC_FIGHTPOWERCHANGE_SYNC, this, &MiscMgr::OnFightPowerChangeSync);
    PetMgr::Instance().RegCheckPetCanDelete(this);
}

void MiscMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    PetMgr::Instance().UnRegCheckPetCanDelete(this);
}

// Before the first info sync the stored id is 0, whose family holds no id from 1 up.
bool MiscMgr::IsMyGoSanKe(std::uint32_t petCfgId) const {
    return FamilyOf(petCfgId) == FamilyOf(firstPetCfgId);
}

void MiscMgr::OnMiscInfoSync(Ref<MSG::MsgMiscInfoSync> sync) {
    firstPetCfgId = sync->firstPetCfgId;
    firstVedava = sync->firstVedava;
    fightPower = sync->fightPower;
    // Raised after the fields are set, so that subscribers read the new values.
    OnMiscInfoUpdateAction();
}

void MiscMgr::OnFightPowerChangeSync(Ref<MSG::MsgMiscFightPowerChangeSync> sync) {
    OnChangeFightPowerAction(sync->fromPowerValue, sync->toPowerValue);
}

}  // namespace wm
