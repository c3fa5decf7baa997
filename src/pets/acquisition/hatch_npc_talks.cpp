/*
 * Leads the talks of two kinds of NPC, each recognised by a system flag in the talk message.
 * HandleNpc starts a talk whose callback opens a menu window or ends the service with clear.
 * Replies raised by PetHatchMgr then carry the talk on, but only while npcObject, which both
 * classes inherit, is set. What Init subscribes, Release has to remove, since the events belong to
 * PetHatchMgr.
 */
#include "pets/acquisition/hatch_npc_talks.h"

#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "engine/gui/text/markup.h"
#include "pets/acquisition/pet_hatch_mgr.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/hatch.pb.h"
#include "quests/talk/npc_talk_ui.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_object.h"
#include "world/npc/service/npc_egg_talk_ui.h"
#include "world/npc/service/npc_hatch_talk_ui.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kOneParent = 1;

// Decides whether a reply can be talked about: without a pet, or with a petCfgId that has no
// config, there is no name to put in the text.
bool HasSpecies(const Ref<MSG::MsgPetInfo>& pet) {
    return pet && PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId), false);
}

// The role's name is the player's own text: it must not open markup of its own.
std::string RoleName() {
    return Markup::Escape(PlayerMgr::Instance().GetRoleName());
}

List<std::string> Lines(std::string_view key) {
    return ISpecificNpcTalk::GetTalkLines(MsgCfgTool::GetMsgByMsgId(key));
}

// For a text that is to be said as it stands, without going through GetTalkLines.
List<std::string> OneLine(std::string text) {
    return {std::move(text)};
}

}  // namespace

void HatchNpcTalk::Init() {
    ISpecificNpcTalk::Init();
    PetHatchMgr::Instance().OnPutPetAction.Add(this, &HatchNpcTalk::OnPutPetAction);
    PetHatchMgr::Instance().OnGetPetAction.Add(this, &HatchNpcTalk::OnGetPetAction);
}

void HatchNpcTalk::Release() {
    ISpecificNpcTalk::Release();
    PetHatchMgr::Instance().OnPutPetAction.RemoveAll(this);
    PetHatchMgr::Instance().OnGetPetAction.RemoveAll(this);
}

bool HatchNpcTalk::CheckIsSpecficNpc(const Ref<NpcObject>& /*npc*/, const MSG::MsgNpcTalkRes& talk) {
    return isHaveSysFlag(talk, eNpcSysFlag::eNSF_Hatch);
}

void HatchNpcTalk::HandleNpc(const Ref<NpcObject>& npc) {
    ISpecificNpcTalk::HandleNpc(npc);
    // Nothing calls clear on this path, so the NPC is still served when the reply to a choice
    // arrives.
    NpcTalkUI::Instance().Talk(npc, Lines("HatchNpcTalk1"), {this, [this] { OpenMenu(); }});
}

void HatchNpcTalk::OpenMenu() {
    NpcHatchTalkUI::Instance().SetVisible(true);
}

void HatchNpcTalk::OnPutPetAction(Ref<MSG::MsgHatchPetPutPetRes> reply) {
    if (!npcObject || !HasSpecies(reply->petPetInfo)) {
        return;
    }
    // The count as the server has it now decides whether a second parent may follow.
    const bool hasRoomLeft = PetHatchMgr::Instance().GetHatchPetCnt() == kOneParent;
    // The callbacks hold their own reference, as npcObject may have changed by the time they run.
    const Ref<NpcObject> npc = npcObject;
    const std::string thanks =
        MsgCfgTool::GetMsgCfgFormat("HatchNpcTalk2", PetTool::GetPetName(reply->petPetInfo));
    // The follow-up is a talk of its own, which starts once the window has retired this one.
    NpcTalkUI::Instance().Talk(
        npc, OneLine(thanks),
        {this, [this, npc, hasRoomLeft] {
             CoDelegator::DelayFrameAction({this, [this, npc, hasRoomLeft] { FollowUp(npc, hasRoomLeft); }});
         }});
}

// With one parent left at the NPC, hasRoomLeft is true and the menu opens again for the second.
// With two it is false and the service ends.
void HatchNpcTalk::FollowUp(const Ref<NpcObject>& npc, bool hasRoomLeft) {
    // The service may have ended in the frame between, and then nothing more is said.
    if (!npcObject) {
        return;
    }
    if (hasRoomLeft) {
        NpcTalkUI::Instance().Talk(npc, OneLine(MsgCfgTool::GetMsgByMsgId("HatchNpcTalk3")),
                                   {this, [this] { OpenMenu(); }});
    } else {
        NpcTalkUI::Instance().Talk(npc, OneLine(MsgCfgTool::GetMsgByMsgId("HatchNpcTalk4")),
                                   {this, [this] { clear(); }});
    }
}

// Unlike handing a parent over, taking one back has no follow-up: the service ends with this talk.
void HatchNpcTalk::OnGetPetAction(Ref<MSG::MsgHatchPetGetPetRes> reply) {
    if (!npcObject || !HasSpecies(reply->petPetInfo)) {
        return;
    }
    const std::string text =
        MsgCfgTool::GetMsgCfgFormat("EggNpcTalk4", RoleName(), PetTool::GetPetName(reply->petPetInfo));
    NpcTalkUI::Instance().Talk(npcObject, GetTalkLines(text), {this, [this] { clear(); }});
}

void EggNpcTalk::Init() {
    ISpecificNpcTalk::Init();
    PetHatchMgr::Instance().OnGetHatchEggResAction.Add(this, &EggNpcTalk::OnGetHatchEggResAction);
}

void EggNpcTalk::Release() {
    ISpecificNpcTalk::Release();
    PetHatchMgr::Instance().OnGetHatchEggResAction.RemoveAll(this);
}

bool EggNpcTalk::CheckIsSpecficNpc(const Ref<NpcObject>& /*npc*/, const MSG::MsgNpcTalkRes& talk) {
    return isHaveSysFlag(talk, eNpcSysFlag::eNSF_Egg);
}

void EggNpcTalk::HandleNpc(const Ref<NpcObject>& npc) {
    ISpecificNpcTalk::HandleNpc(npc);
    // An egg that waits goes before the ordinary lines. Its talk leads to the egg window and
    // leaves the NPC served, which OnGetHatchEggResAction needs.
    if (PetHatchMgr::Instance().IsHaveHatchEgg()) {
        NpcTalkUI::Instance().Talk(npc, Lines("EggNpcTalk1"),
                                   {this, [] { NpcEggTalkUI::Instance().SetVisible(true); }});
        return;
    }
    // An NPC without a config is treated like one that has no ordinary lines.
    const List<std::string> normal =
        npc->GetNpcConfig() ? npc->GetNpcConfig()->NormalTalk : List<std::string>();
    if (normal.empty()) {
        // No talk starts here whose callback could end the service, so it is ended directly.
        clear();
        return;
    }
    NpcTalkUI::Instance().Talk(npc, normal, {this, [this] { clear(); }});
}

// A refused collection is answered with nothing, and the NPC stays served.
void EggNpcTalk::OnGetHatchEggResAction(Ref<MSG::MsgHatchPetGetHatchEggRes> reply) {
    if (!npcObject || reply->errorCode != 0) {
        return;
    }
    NpcTalkUI::Instance().Talk(npcObject,
                               GetTalkLines(MsgCfgTool::GetMsgCfgFormat("EggNpcTalk5", RoleName())),
                               {this, [this] { clear(); }});
}

}  // namespace wm
