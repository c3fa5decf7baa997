/*
 * Mirrors the hatchery's server state and counts up the egg timers between messages. Init hooks
 * the manager to network replies, the clock, team syncs and disconnects, and Release undoes those
 * hooks. A team sync works out two flags, and the one-second tick relies on them instead of
 * searching the team for abilities each time. Replies about putting in or fetching a pet or egg
 * change nothing here and go straight to listeners.
 */
#include "pets/acquisition/pet_hatch_mgr.h"

#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "pets/pet_enums.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/hatch.pb.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {
namespace {

constexpr std::uint32_t kSecondsPerTick = 1;
constexpr std::uint32_t kHalfTimeSecondsPerTick = 2;

// Either of the two abilities is enough, and the tick doubles once however many such pets the team
// has.
bool HalvesHatching(const MSG::MsgPetInfo& pet) {
    const auto ability = static_cast<ePetAbilityType>(pet.abilityType);
    return ability == ePetAbilityType::ePAT_Flame_Body || ability == ePetAbilityType::ePAT_Magma_Armor;
}

// Drops a null reply, so listeners of these events can use the reference unchecked.
template <class Reply>
void Raise(Event<Ref<Reply>>& event, const Ref<Reply>& reply) {
    if (reply) {
        event(reply);
    }
}

}  // namespace

WM_GAME_MODULE(PetHatchMgr);

void PetHatchMgr::Init() {
    LoginMgr::Instance().OnDisConnecAction.Add(this, &PetHatchMgr::OnDisConnecAction);
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_HATCHPET_INFO_RES, this, &PetHatchMgr::OnHatchPetInfoRes);
    // The lambdas are registered with this as owner, like the member handlers, which lets Release
    // drop them by owner.
    net.RegMsgAction(MSG_HATCHPET_PUTPET_RES, this,
                     [this](Ref<MSG::MsgHatchPetPutPetRes> reply) { Raise(OnPutPetAction, reply); });
    net.RegMsgAction(MSG_HATCHPET_GETPET_RES, this,
                     [this](Ref<MSG::MsgHatchPetGetPetRes> reply) { Raise(OnGetPetAction, reply); });
    net.RegMsgAction(MSG_HATCHPET_HATCHEGG_INFO_RES, this, &PetHatchMgr::OnHatchEggInfoRes);
    net.RegMsgAction(MSG_HATCHPET_GET_HATCHEGG_RES, this, [this](Ref<MSG::MsgHatchPetGetHatchEggRes> reply) {
        Raise(OnGetHatchEggResAction, reply);
    });
    TimeMgr::Instance().RegisterTimeModule(this);
    PetMgr::Instance().OnTeamPetInfoSyncAction.Add(this, &PetHatchMgr::OnTeamPetInfoSyncAction);
}

void PetHatchMgr::Release() {
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
    TimeMgr::Instance().UnRegisterTimeModule(this);
    PetMgr::Instance().OnTeamPetInfoSyncAction.RemoveAll(this);
}

std::uint32_t PetHatchMgr::GetHatchPetCnt() const {
    return (hatchPetInfo1 ? 1U : 0U) + (hatchPetInfo2 ? 1U : 0U);
}

void PetHatchMgr::OnTimeEvent(eTimeEventType eTET) {
    if (eTET != eTimeEventType::eTET_Second || !isTeamHavePetEgg) {
        return;
    }
    // The speed-up is counted as extra seconds: after 10 ticks an egg has gained 10, or 20 with a
    // halving pet in the team.
    const std::uint32_t step = isHaveHalfHatchAbility ? kHalfTimeSecondsPerTick : kSecondsPerTick;
    for (const auto& [slot, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
        // Slots can be null. The seconds are added to the team's own record, which other readers
        // of PetMgr see too.
        if (pet && pet->isEgg) {
            pet->hatchPetEggSeconds += step;
        }
    }
}

void PetHatchMgr::OnHatchPetInfoRes(Ref<MSG::MsgHatchPetInfoRes> info) {
    hatchPetInfo1 = info->hatchPet1;
    hatchPetInfo2 = info->hatchPet2;
    // Raised after both parents are stored, so a listener that calls the getters sees the new
    // pair.
    OnHatchPetInfoResAction();
}

void PetHatchMgr::OnHatchEggInfoRes(Ref<MSG::MsgHatchPetHatchEggInfoRes> info) {
    isHaveEgg = info->isHaveEgg;
}

void PetHatchMgr::OnTeamPetInfoSyncAction() {
    // Both flags start from false, or an egg or pet that has left the team would still count.
    isTeamHavePetEgg = false;
    isHaveHalfHatchAbility = false;
    for (const auto& [slot, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
        if (!pet) {
            continue;
        }
        // An egg's own ability does not speed up hatching; only a hatched pet's does.
        if (pet->isEgg) {
            isTeamHavePetEgg = true;
        } else if (HalvesHatching(*pet)) {
            isHaveHalfHatchAbility = true;
        }
    }
}

// The parents come again with the next hatch info; the egg flag and the team's facts stay until their own
// messages replace them.
void PetHatchMgr::OnDisConnecAction() {
    hatchPetInfo1 = nullptr;
    hatchPetInfo2 = nullptr;
}

}  // namespace wm
