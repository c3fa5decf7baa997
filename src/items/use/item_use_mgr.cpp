/*
 * Runs an item use as a small state machine over three fields: the item, the pet index and the
 * skill index. useItem is entered again after each answer (an arrival, a pet, a skill) and picks
 * the next step from what is still unset, until SendUse sends the command and clear resets the
 * fields. The server's reply comes in separately through onUseItemRes, which goes by the item ID
 * in the reply, because the fields may be empty or hold another item by then.
 */
#include "items/use/item_use_mgr.h"

#include "battle/fight_mgr.h"
#include "battle/fight_send_command_tool.h"
#include "battle/room/fight_room.h"
#include "battle/room/pet_info.h"
#include "config/item_config.h"
#include "items/item_mgr.h"
#include "items/reward_item.h"
#include "items/rewards/windows/reward_ui.h"
#include "items/select/select_mutil_items_ui.h"
#include "items/stamina/power_mgr.h"
#include "items/use/item_add_pet_exp_ui.h"
#include "items/use/item_place.h"
#include "pets/items/i_item.h"
#include "pets/items/item_effects.h"
#include "pets/items/pet_item_use_ui.h"
#include "pets/items/skill_item_use_ui.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/item.pb.h"
#include "protocol/pets/item_use_result.pb.h"
#include "ui/boxes/hints_ui.h"
#include "world/players/player_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using enum eItemUseType;

constexpr float kReach = 3;

bool IsInFight() {
    return FightMgr::Instance().IsInFight();
}

void ShowGiftBagContents(const MSG::MsgUseItemRes& reply) {
    // A reply without a result or with an empty list opens no window.
    if (!reply.itemUseResult || reply.itemUseResult->giftBagInfo.empty()) {
        return;
    }
    List<Ref<RewardItem>> rewards;
    for (const Ref<MSG::MsgItemGiftBagInfo>& gift : reply.itemUseResult->giftBagInfo) {
        rewards.push_back(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, gift->itemId, gift->itemNumber));
    }
    RewardUI::Instance().ShowRewardUI(rewards, false);
}

}  // namespace

WM_GAME_MODULE(ItemUseMgr);

void ItemUseMgr::Init() {
    StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &ItemUseMgr::onStartSwitchGameStage);
    ItemMgr::Instance().OnUseItemResAction.Add(this, &ItemUseMgr::onUseItemRes);
    itemList = MakeItemEffects();
}

void ItemUseMgr::Release() {
    StageMgr::Instance().OnStartSwitchGameStageAction.RemoveAll(this);
    ItemMgr::Instance().OnUseItemResAction.RemoveAll(this);
}

void ItemUseMgr::UseItem(std::uint32_t itemId) {
    clear();
    itemConfig = ItemConfigMgr::Instance().GetConfig(itemId);
    if (ItemMgr::Instance().IsContain(itemId)) {
        useItem();
    }
}

void ItemUseMgr::SetItem(const Ref<ItemConfig>& item) {
    // An item that the player does not hold is stored as null. Both indices go back to 0 with it,
    // so a pet or skill chosen for one item never carries over to the next.
    itemConfig = item && ItemMgr::Instance().IsContain(item->ID) ? item : nullptr;
    petIndex = 0;
    skillIndex = 0;
}

Ref<IItem> ItemUseMgr::GetItem(eItemType type) const {
    for (const Ref<IItem>& effect : itemList) {
        if (effect->GetItemType() == type) {
            return effect;
        }
    }
    return nullptr;
}

bool ItemUseMgr::IsCanUsePetItem(const Ref<ItemConfig>& item, const Ref<MSG::MsgPetInfo>& pet) const {
    const Ref<IItem> effect = item ? GetItem(item->ItemType) : nullptr;
    // A null item, or a kind without a handler, gives true: only a handler can refuse a pet.
    return !effect || effect->CheckCanUsePetItem(item, pet);
}

void ItemUseMgr::onPetSelect(std::uint32_t slot) {
    petIndex = slot;
    useItem();
}

void ItemUseMgr::onSkillSelect(std::uint32_t index) {
    skillIndex = index;
    useItem();
}

void ItemUseMgr::clear() {
    SetItem(nullptr);
}

void ItemUseMgr::useItem() {
    // This copy keeps the item at hand after clear has emptied itemConfig; the branches below
    // still read it then.
    const Ref<ItemConfig> item = itemConfig;
    if (!item) {
        return;
    }
    // The place comes first, so nothing is asked or sent until the player stands there.
    if (!ItemPlace::IsInReach(*item, kReach)) {
        // A change of stage on the way clears the use, and the arrival then finds nothing to do.
        ItemPlace::WalkThere(*item, {this, [this] { useItem(); }});
    } else if (item->UseType == eIUST_GiftBag) {
        clear();
        SelectMutilItemsUI::Instance().ShowUI(item);
    } else if (item->ItemType == eItemType::eIT_Addpower && !PowerTool::CheckPlayerPowerLimit()) {
        clear();
    } else if (item->UseType == eIUST_Scene) {
        clear();
        ItemMgr::Instance().UseItem(item->ID, 1);
    } else {
        UseOnTarget();
    }
}

void ItemUseMgr::UseOnTarget() {
    // A skill item needs a pet as well. Its first pass has petIndex 0 and opens the pet picker;
    // answer 2 leads to a second pass that asks for the skill; answer 3 leads to a third that
    // sends both.
    const bool needsSkill = itemConfig->UseType == eIUST_ForPetSkill;
    const bool needsPet = needsSkill || itemConfig->UseType == eIUST_ForPet;
    // The state is kept here, unlike after SendUse, as this window takes over with the chosen pet.
    if (petIndex != 0 && itemConfig->ItemType == eItemType::eIT_Exp) {
        ItemAddPetExpUI::Instance().ShowUI(petIndex, itemConfig->ID);
    } else if (needsPet && petIndex == 0) {
        PetItemUseUI::Instance().Show(false, {this, &ItemUseMgr::onPetSelect});
    } else if (needsSkill && skillIndex == 0) {
        AskForSkill();
    } else {
        SendUse();
        clear();
    }
}

void ItemUseMgr::AskForSkill() {
    // Either form of the picker answers to `onSkillSelect`.
    if (IsInFight()) {
        // In a battle the pet is found by its owner's ID and its index there, not by team slot. If
        // no pet is found in either case, the use is dropped.
        const FightPetKey key{PlayerMgr::Instance().GetDBID(), petIndex};
        if (const Ref<PetInfo> fightPet = FightMgr::Instance().GetFightRoom()->GetPetByPetkey(key)) {
            SkillItemUseUI::Instance().Show(fightPet, {this, &ItemUseMgr::onSkillSelect});
        } else {
            clear();
        }
    } else if (const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetTeamPetInfo(petIndex)) {
        SkillItemUseUI::Instance().Show(pet, {this, &ItemUseMgr::onSkillSelect});
    } else {
        clear();
    }
}

void ItemUseMgr::SendUse() {
    // The picker counts from 1 and the command from 0, so skill 3 is sent as 2. An item that needs
    // no skill sends 0.
    const std::uint32_t skillSlot = skillIndex != 0 ? skillIndex - 1 : 0;
    if (IsInFight()) {
        const std::uint32_t fightPos = FightMgr::Instance().GetFightRoom()->GetPlayerFightIndex();
        FightSendCommandTool::UseItemCommand(fightPos, itemConfig->ID, petIndex, skillSlot);
    } else {
        const auto team = static_cast<std::uint32_t>(ePetContainerType::ePCT_TeamContainer);
        ItemMgr::Instance().UseItem(itemConfig->ID, 1, team, petIndex, skillSlot);
    }
}

void ItemUseMgr::onUseItemRes(Ref<MSG::MsgUseItemRes> reply) {
    const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(reply->itemId);
    if (!item) {
        return;
    }
    if (!reply->isSuccess) {
        HintsUI::Instance().ShowByFormatMsgId("ItemUseFailed_Common", item->Name);
    } else if (const Ref<IItem> effect = GetItem(item->ItemType)) {
        effect->OnUseItemReturnHandle(reply);
    } else if (item->UseType == eIUST_GiftBag) {
        ShowGiftBagContents(*reply);
    } else {
        HintsUI::Instance().ShowByFormatMsgId("ItemUseSccess_Common", item->Name);
    }
}

void ItemUseMgr::onStartSwitchGameStage(eGameStage, eGameStage) {
    // With the item gone, a late answer from a picker or a walk makes useItem return at once.
    clear();
    SkillItemUseUI::Instance().SetVisible(false);
    PetItemUseUI::Instance().SetVisible(false);
}

}  // namespace wm
