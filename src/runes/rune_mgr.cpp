/*
 * Keeps the rune bag in memory, fed by the server's sync messages, and passes the rune replies on
 * as events. A bag sync first stores its usable entries and then raises one update event for each;
 * a delete sync drops an entry and raises the removal event. Lock and discard requests only send a
 * message and leave the bag untouched. Every stored entry has a rune, and the lookups rely on that
 * when they dereference it without a check.
 */
#include "runes/rune_mgr.h"

#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "net/raise_decoded.h"
#include "protocol/pets/rune_bag.pb.h"
#include "protocol/pets/rune_upgrade.pb.h"
#include "runes/rune_local_save.h"

namespace wm {
namespace {

// Lock and discard share one request and differ only in this number.
constexpr std::uint32_t kLockAction = 1;
constexpr std::uint32_t kDiscardAction = 2;

/// An entry without its rune would break every lookup of the bag, so it is not taken in. A rune without a
/// main stat is, as every view draws it with an empty main line.
bool IsUsable(const MSG::MsgRuneBagData& entry) {
    return static_cast<bool>(entry.runeData);
}

}  // namespace

WM_GAME_MODULE(RuneMgr);

// Each registration carries this object, which is how Release takes them back by owner; one added
// under another owner would outlive the module.
void RuneMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_RUNE_BAG_SYNC, this, &RuneMgr::OnBagSync);
    net.RegMsgAction(MSG_RUNE_DELETE_SYNC, this, &RuneMgr::OnDeleteSync);
    net.RegMsgAction(MSG_RUNE_EQUIP_RES, this, RaiseDecoded(OnRuneEquip));
    net.RegMsgAction(MSG_RUNE_POWERUP_RES, this, RaiseDecoded(OnPowerUpResAction));
    net.RegMsgAction(MSG_RUNE_POWERUP_TEN_RES, this, RaiseDecoded(OnPowerUpResTenAction));
    net.RegMsgAction(MSG_RUNE_CONVERT_RES, this, RaiseDecoded(OnRuneConvertResAction));
    net.RegMsgAction(MSG_RUNE_LOCK_RES, this, RaiseDecoded(OnRuneLockResAction));
    LoginMgr::Instance().OnDisConnecAction.Add(this, &RuneMgr::OnDisConnecAction);
}

void RuneMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
}

void RuneMgr::OnDisConnecAction() {
    // The marks outlive the connection; the next bag sync names the runes again.
    runeBagDict.clear();
}

std::uint32_t RuneMgr::GetRuneTypeNumber(eRuneTypeDef type) const {
    std::uint32_t count = 0;
    for (const auto& [index, entry] : runeBagDict) {
        count += entry->runeData->runeType == static_cast<std::uint32_t>(type) ? 1 : 0;
    }
    return count;
}

Ref<MSG::MsgRuneDataInfo> RuneMgr::GetRuneByIndex(std::uint32_t bagIndex) const {
    const Ref<MSG::MsgRuneBagData> entry = runeBagDict.Get(bagIndex);
    return entry ? entry->runeData : nullptr;
}

Ref<MSG::MsgRuneDataInfo> RuneMgr::GetRuneByRuneId(std::string_view runeId) const {
    for (const auto& [index, entry] : runeBagDict) {
        if (entry->runeData->runeId == runeId) {
            return entry->runeData;
        }
    }
    return nullptr;
}

// A marked id whose rune is not in the bag is passed over, so the new list may name runes that the
// bag does not hold.
bool RuneMgr::IsHaveNewRune(eRuneTypeDef type) const {
    for (const std::string& runeId : RuneLocalSave::Instance().GetNewRuneIdList()) {
        const Ref<MSG::MsgRuneDataInfo> rune = GetRuneByRuneId(runeId);
        if (rune && rune->runeType == static_cast<std::uint32_t>(type)) {
            return true;
        }
    }
    return false;
}

void RuneMgr::UpdateRune(std::string_view runeId) {
    for (const auto& [index, entry] : runeBagDict) {
        if (entry->runeData->runeId == runeId) {
            // No step of the walk follows the event, so a listener that changes the bag does not
            // leave the loop on a stale iterator.
            OnRuneUpdateAction(index);
            return;
        }
    }
}

void RuneMgr::LockSwitch(const MSG::MsgRunePosInfo& pos) {
    SendLock(pos, kLockAction);
}

void RuneMgr::DiscardSwitch(const MSG::MsgRunePosInfo& pos) {
    SendLock(pos, kDiscardAction);
}

void RuneMgr::SendLock(const MSG::MsgRunePosInfo& pos, std::uint32_t action) {
    MSG::MsgRuneLockReq request;
    request.posInfo = MakeRef<MSG::MsgRunePosInfo>(pos);
    request.action = action;
    NetMgr::Instance().SendMsg(MSG_RUNE_LOCK_REQ, request);
}

void RuneMgr::OnBagSync(Ref<MSG::MsgRuneBagSync> sync) {
    // The events are raised from this list and not from the bag, so a listener that changes the
    // bag does not disturb the second loop, and rejected entries get neither a mark nor an event.
    List<Ref<MSG::MsgRuneBagData>> stored;
    for (const Ref<MSG::MsgRuneBagData>& entry : sync->bagRuneData) {
        if (!IsUsable(*entry)) {
            Log::Error("A rune bag entry at {0} has no rune", entry->index);
            continue;
        }
        runeBagDict.Set(entry->index, entry);
        stored.push_back(entry);
    }
    // Listeners see the whole sync.
    for (const Ref<MSG::MsgRuneBagData>& entry : stored) {
        RuneLocalSave::Instance().AddRune(entry->runeData->runeId);
        OnRuneUpdateAction(entry->index);
    }
}

void RuneMgr::OnDeleteSync(Ref<MSG::MsgRuneDeleteSync> sync) {
    if (!runeBagDict.Contains(sync->index)) {
        return;
    }
    runeBagDict.Remove(sync->index);
    // Raised after the removal, so a listener that looks the index up gets null.
    OnRuneRemoveAction(sync->index);
}

}  // namespace wm
