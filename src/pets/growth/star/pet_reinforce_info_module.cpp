/*
 * Draws the merge page for the pet held in msgPetInfo, gathers stored pets as materials and sends
 * the merge request. A redraw clears the five material places, then ShowStep lays out the next
 * step's demands or ShowTop shows a pet with no step left. BagPetClicked and UnCheck fill and
 * empty the pet places, and a storage position of 0 marks an empty one. OnReinforceClick reads the
 * pets back from those places, so the widgets themselves hold the selection. Opening subscribes to
 * the star-up action and closing unsubscribes.
 */
#include "pets/growth/star/pet_reinforce_info_module.h"

#include <utility>

#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "items/currency/currency_mgr.h"
#include "items/item_mgr.h"
#include "net/net_mgr.h"
#include "pets/growth/star/reinforce_widgets.h"
#include "pets/info/pet_new_ui.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/rules/pet_logic_tool.h"
#include "pets/stats/pet_math.h"
#include "pets/storage/pet_computer_container.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_star_config.h"
#include "pets/tables/pet_up_star_lv_config.h"
#include "pets/widgets/pet_info_module_attr_label.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/pet_upgrade.pb.h"
#include "quests/functions/function_token_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"
#include "ui/visuals/tween_tool.h"

namespace wm {
namespace {

// Colour parts run from 0 to 1. The gold cost takes the reddish colour while the player holds less
// than it.
constexpr Color kShortGold{1, 100.0F / 255, 100.0F / 255, 1};
constexpr Color kEnoughGold{1, 1, 1, 1};

// May give null for a species with no row, so callers test the result before using it.
Ref<PetConfig> SpeciesOf(const MSG::MsgPetInfo& pet) {
    return PetConfigMgr::Instance().GetConfig(pet.petCfgId, false);
}

/// The row that the checks read: keyed by the star to reach.
Ref<PetUpStarLvConfig> CheckRowOf(const MSG::MsgPetInfo& pet) {
    // A pet of 3 stars reads row 4. OnReinforceClick refuses pets above kTopMergeStar (29) first,
    // so the highest key it asks for is 30.
    return PetUpStarLvConfigMgr::Instance().GetConfig(pet.star + 1);
}

std::uint64_t Gold() {
    return CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold);
}

}  // namespace

// Binds the page's nodes by numbered names that start at 1 for stars and material places, while
// the lists count from 0: StarSprite1 sits at index 0.
PetReinforceInfoModule::PetReinforceInfoModule(Handle<Node> node) : IPetInfoModule(std::move(node)) {
    for (int star = 1; star <= kStarSprites; ++star) {
        fromStarSpriteList.push_back(BindNode(Format("StarContainer/FromStarContainer/StarSprite{0}", star)));
        toStarSpriteList.push_back(BindNode(Format("StarContainer/ToStarContainer/StarSprite{0}", star)));
    }
    // The enum's numeric value names the layout node and keys the dictionary, so changing a stat's
    // number means renaming its AttrTitleLabel node too. ShowStep and ShowTop cast the key back to
    // the enum.
    for (const ePetValueType stat : kPetValueTypes) {
        const int number = static_cast<int>(stat);
        reinforceAttrDict.Set(number, MakeRef<PetInfoModuleAttrLabel>(
                                          BindNode(Format("AttrContainer/AttrTitleLabel{0}", number))));
    }
    for (int place = 1; place <= kMaterials; ++place) {
        petWigetList.push_back(MakeRef<PetReinforceMaterialWidget>(
            BindNode(Format("MaterialContainer/MaterialWidget{0}", place))));
    }
    requiredPetLabel = Bind<Label>("MaterialContainer/RequirePetLabel");
    requiredLevelLabel = Bind<Label>("RequireLevelLabel");
    costGoldLabel = Bind<Label>("GoldLabel");
    reinforceButton = UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "ReinforceButton", {this, &PetReinforceInfoModule::OnReinforceClick},
        MSG_PET_TEAM_UPGRATE_STAR_RES);
}

// Lights the first count sprites and turns the rest off: with six sprites and a count of 4,
// indexes 0 to 3 are on and 4 and 5 are off. A count below 1 or above the list's size leaves the
// row unchanged.
void PetReinforceInfoModule::ShowStars(const List<Handle<Node>>& sprites, int count) {
    if (count < 1 || count > sprites.Count()) {
        return;
    }
    for (int index = 0; index < sprites.Count(); ++index) {
        sprites[index]->SetActive(index < count);
    }
}

// Nothing of a hidden page shows, so it draws a pet that came while it was hidden when it opens.
void PetReinforceInfoModule::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    // Set before the base class takes the pet, so that the flag tells whether the page was hidden
    // when this pet came. OnPreOpen reads it.
    isDrawPending = !IsVisible();
    IPetInfoModule::Refresh(pet);
}

// Redraws the whole page from msgPetInfo. Materials already chosen are dropped, because each
// redraw clears the places. Without a pet or its species row nothing changes, since the species'
// first type is needed to look up the next step.
void PetReinforceInfoModule::RefreshShown() {
    const Ref<MSG::MsgPetInfo> pet = msgPetInfo;
    if (!pet || !SpeciesOf(*pet)) {
        return;
    }
    // A redraw while the page's node is off must not bring up the storage panel; OnPreOpen asks
    // for the panel itself.
    if (parentGO->ActiveSelf()) {
        PetNewUI::Instance().GetComputerContainer()->ShowByReinforce(pet->star);
    }
    setFromStarNumber(static_cast<int>(pet->star));
    // Must come before ShowStep, which turns on just the places the step needs and relies on the
    // others being hidden already.
    ClearMaterials();
    const Ref<PetUpStarLvConfig> step =
        PetUpStarLvConfigTool::GetNextStarCfg(SpeciesOf(*pet)->FirstType(), pet->star, pet->subStar);
    if (step) {
        ShowStep(step);
    } else {
        ShowTop();
    }
}

// The order matters: the null test stands before IsCanReinforce, so that the rule runs just for a
// page that has a pet.
bool PetReinforceInfoModule::IsHaveRedPoint() const {
    return FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_PetReinforce) && msgPetInfo &&
           PetLogicTool::IsCanReinforce(msgPetInfo);
}

// Also drops a pending draw, so the next opening does not redraw on account of a pet that came
// before the clear.
void PetReinforceInfoModule::Clear() {
    for (const List<Handle<Node>>* sprites : {&fromStarSpriteList, &toStarSpriteList}) {
        for (const Handle<Node>& sprite : *sprites) {
            sprite->SetActive(false);
        }
    }
    for (const Ref<PetInfoModuleAttrLabel>& row : reinforceAttrDict.Values()) {
        row->Clear();
    }
    ClearMaterials();
    isDrawPending = false;
}

// The flag is taken and reset in one step, so a pet that came while the page was hidden is drawn
// once. The storage panel is then filtered by the pet's star whether or not a draw was pending.
void PetReinforceInfoModule::OnPreOpen() {
    IPetInfoModule::OnPreOpen();
    if (std::exchange(isDrawPending, false)) {
        RefreshShown();
    }
    // With no pet shown at this moment, the star-up show stays off until the next opening.
    if (msgPetInfo && SpeciesOf(*msgPetInfo)) {
        PetNewUI::Instance().GetComputerContainer()->ShowByReinforce(msgPetInfo->star);
        PetMgr::Instance().OnPetUpgrateStarAction.Add(this, &PetReinforceInfoModule::OnPetUpgrateStarAction);
    }
}

// Undoes what opening set up: the storage panel is hidden, the subscription removed and the effect
// stopped. The effect node is kept for the next star-up.
void PetReinforceInfoModule::OnPreClose() {
    IPetInfoModule::OnPreClose();
    PetNewUI::Instance().GetComputerContainer()->SetVisible(false, false);
    PetMgr::Instance().OnPetUpgrateStarAction.RemoveAll(this);
    if (upStarFxGO) {
        upStarFxGO->SetActive(false);
    }
}

// Puts a stored pet in the first free place. It must be unlocked, of the shown pet's star and not
// already chosen, and the shown pet must be neither an egg nor above the merge limit. A false
// result means nothing was taken.
bool PetReinforceInfoModule::BagPetClicked(std::uint32_t storagePosition, const Ref<MSG::MsgPetInfo>& pet) {
    if (!msgPetInfo || !pet || pet->isLock || msgPetInfo->star > kTopMergeStar ||
        pet->star != msgPetInfo->star || msgPetInfo->isEgg || IsSelectPetPos(storagePosition)) {
        return false;
    }
    // The stars are equal here, so the candidate's star finds the same row as the shown pet's.
    // With NeedPetNumber 3, a fourth pet is refused, which also keeps pets out of the places that
    // hold items.
    const Ref<PetUpStarLvConfig> check = PetUpStarLvConfigMgr::Instance().GetConfig(pet->star + 1);
    if (!check || HeldMaterials() >= static_cast<int>(check->NeedPetNumber)) {
        return false;
    }
    // ShowStep gives pets the first places and items the ones after, so the first empty place
    // found is one meant for a pet.
    for (const Ref<PetReinforceMaterialWidget>& place : petWigetList) {
        if (place->GetPetWidget().GetPetBagPos() == 0) {
            place->GetPetWidget().Refresh(storagePosition, pet);
            return true;
        }
    }
    return false;
}

// Empties the place that holds this position and shows the wanted star there again. The other
// places keep their pets, so a gap may form, which the next BagPetClicked fills first.
void PetReinforceInfoModule::UnCheck(std::uint32_t storagePosition) {
    for (const Ref<PetReinforceMaterialWidget>& place : petWigetList) {
        if (place->GetPetWidget().GetPetBagPos() == storagePosition && msgPetInfo) {
            place->GetPetWidget().SetNeedStar(msgPetInfo->star);
        }
    }
}

// An empty place reports position 0, so asking for 0 gives true while there is an empty place.
// BagPetClicked therefore refuses position 0 in that case.
bool PetReinforceInfoModule::IsSelectPetPos(std::uint32_t storagePosition) const {
    return petWigetList.Any([storagePosition](const Ref<PetReinforceMaterialWidget>& place) {
        return place->GetPetWidget().GetPetBagPos() == storagePosition;
    });
}

// Draws a pet that has no next step: before and after show the same values and the same star, and
// the button is disabled until ShowStep enables it again.
void PetReinforceInfoModule::ShowTop() {
    requiredPetLabel->SetText(MsgCfgTool::GetMsgByMsgId("PetUI_Reinforce_FullStar"));
    costGoldLabel->SetText("");
    requiredLevelLabel->SetText("");
    const Ref<PetStarConfig> star = PetStarConfigMgr::Instance().GetConfig(msgPetInfo->star, false);
    if (!star) {
        return;
    }
    ClearMaterials();
    for (const auto& [stat, row] : reinforceAttrDict) {
        const std::uint32_t value = PetMath::GetAttrValue(static_cast<ePetValueType>(stat), msgPetInfo);
        row->Refresh(value, value);
    }
    reinforceButton->SetInteractable(false);
    setToStarNumber(static_cast<int>(msgPetInfo->star));
    setFromStarNumber(static_cast<int>(msgPetInfo->star));
}

// Draws the demands and the gains of one step. Pets take the first places and items follow: 3 pets
// and 2 items fill indexes 0 to 2 and 3 to 4. It expects the places to have been cleared.
void PetReinforceInfoModule::ShowStep(const Ref<PetUpStarLvConfig>& step) {
    if (!PetStarConfigTool::GetStarByCfg(step->Star, step->SubStar)) {
        return;
    }
    // Rows are expected to ask for five materials at most, with a count for each item.
    const int pets = std::min<int>(static_cast<int>(step->NeedPetNumber), kMaterials);
    for (int place = 0; place < pets; ++place) {
        petWigetList[place]->GetPetWidget().SetNeedStar(msgPetInfo->star);
        petWigetList[place]->GetPetWidget().SetVisible(true);
    }
    // The ids and counts are two parallel lists, so the shorter one bounds the loop. The second
    // test in the loop stops at the fifth place.
    const int items = std::min(step->NeedItem.Count(), step->ItemNumber.Count());
    for (int entry = 0; entry < items && pets + entry < kMaterials; ++entry) {
        ReinforceItemWidget& item = petWigetList[pets + entry]->GetItemWidget();
        item.Refresh(step->NeedItem[entry], step->ItemNumber[entry]);
        item.SetVisible(true);
    }
    costGoldLabel->GetNode()->SetActive(true);
    costGoldLabel->SetText(std::to_string(step->CostGold));
    // Gold equal to the cost is enough, which agrees with the test in OnReinforceClick.
    costGoldLabel->SetColor(Gold() < step->CostGold ? kShortGold : kEnoughGold);
    requiredPetLabel->SetText(
        MsgCfgTool::GetMsgCfgFormat("PetUI_ReinforceContent", step->NeedPetNumber, msgPetInfo->star));
    // The bracketed codes are label markup: red below the limit, green from the limit up. At limit
    // 40, level 39 is red and level 40 green.
    const std::string level =
        Format(msgPetInfo->level < step->LvLimit ? "[ff5151]{0}[-]" : "[00ff00]{0}[-]", step->LvLimit);
    requiredLevelLabel->SetText(MsgCfgTool::GetMsgCfgFormat("PetUI_Reinforce_RequiredPetLv", level));
    setToStarNumber(static_cast<int>(msgPetInfo->star) + 1);
    // Only its stats are read, so it shares the embedded records.
    const Ref<MSG::MsgPetInfo> after = MakeRef<MSG::MsgPetInfo>(*msgPetInfo);
    // Star and sub-star are set on the copy alone, so the same GetAttrValue gives both columns
    // while the shown pet stays as it is.
    after->star = step->Star;
    after->subStar = step->SubStar;
    for (const auto& [stat, row] : reinforceAttrDict) {
        const auto type = static_cast<ePetValueType>(stat);
        row->Refresh(PetMath::GetAttrValue(type, msgPetInfo), PetMath::GetAttrValue(type, after));
    }
    reinforceButton->SetInteractable(true);
}

void PetReinforceInfoModule::ClearMaterials() {
    for (const Ref<PetReinforceMaterialWidget>& place : petWigetList) {
        place->Clear();
    }
}

// Places that show items count as empty here, because their pet widget holds position 0.
int PetReinforceInfoModule::HeldMaterials() const {
    return static_cast<int>(petWigetList
                                .FindAll([](const Ref<PetReinforceMaterialWidget>& place) {
                                    return place->GetPetWidget().GetPetBagPos() != 0;
                                })
                                .size());
}

// Checks run in the order level, items, material pets, their number, gold, and the first to fail
// ends the click. The request goes out only when all of them pass. The places are left filled, to
// be cleared by the next redraw.
void PetReinforceInfoModule::OnReinforceClick() {
    if (!msgPetInfo || msgPetInfo->star > kTopMergeStar) {
        return;
    }
    const Ref<PetUpStarLvConfig> check = CheckRowOf(*msgPetInfo);
    if (!check) {
        return;
    }
    HintsUI& hints = HintsUI::Instance();
    if (msgPetInfo->level < check->LvLimit) {
        return hints.ShowByMsgId("PetUI_Reinforce_LevelLow");
    }
    const int items = std::min(check->NeedItem.Count(), check->ItemNumber.Count());
    for (int entry = 0; entry < items; ++entry) {
        const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(check->NeedItem[entry], false);
        if (item && ItemMgr::Instance().GetItemNumber(item->ID) < check->ItemNumber[entry]) {
            return hints.ShowByFormatMsgId("PetUI_Reinforce_LackItem", item->Name);
        }
    }
    MSG::MsgPetTeamUpgrateStarReq request;
    request.petId = msgPetInfo->petObjId;
    for (const Ref<PetReinforceMaterialWidget>& place : petWigetList) {
        const Ref<MSG::MsgPetInfo>& material = place->GetPetWidget().GetPetInfo();
        if (!material) {
            continue;
        }
        // Tested again at the click, because the chosen record is compared with the shown pet's
        // star as it is now.
        if (material->isEgg || material->star != msgPetInfo->star) {
            return;
        }
        // The numeric reason picks the message, so each reason other than ePCDT_None needs its own
        // text: reason 2 looks up CantMergePet2.
        const ePetCanDeleteType reason = PetMgr::Instance().IsCanDeletePet(material->petObjId);
        if (reason != ePetCanDeleteType::ePCDT_None) {
            return hints.ShowByFormatMsgId(Format("CantMergePet{0}", static_cast<int>(reason)),
                                           PetTool::GetPetName(material));
        }
        request.materialPetId.push_back(material->petObjId);
    }
    // Count() and NeedPetNumber may differ in signedness, and std::cmp_not_equal compares them by
    // value. With 2 pets placed and 3 needed, the hint names 3.
    if (std::cmp_not_equal(request.materialPetId.Count(), check->NeedPetNumber)) {
        return hints.ShowByFormatMsgId("PetUI_ReinforceLackMaterial", check->NeedPetNumber);
    }
    if (Gold() >= check->CostGold) {
        NetMgr::Instance().SendMsg(MSG_PET_TEAM_UPGRATE_STAR_REQ, request);
    } else {
        hints.ShowByMsgId("LackGold");
    }
}

// The effect is loaded at the first star-up and reused after that. It is attached to the page and
// given the page's layer, with its position and scale reset.
void PetReinforceInfoModule::OnPetUpgrateStarAction() {
    if (!upStarFxGO) {
        upStarFxGO = UILogicToolMgr::Instance().GetUIEffect("UI_SpriteRiseStar", "UI_SpriteRiseStar");
        if (!upStarFxGO) {
            return;
        }
        upStarFxGO->SetParent(parentGO);
        upStarFxGO->SetLayerRecursively(parentGO->Layer());
        upStarFxGO->SetLocalPosition({});
        upStarFxGO->SetLocalScale(Vec3(1));
    }
    // Turning the node off and on restarts an effect that is still showing from an earlier
    // star-up. The tweens are reset before they play for the same reason.
    upStarFxGO->SetActive(false);
    upStarFxGO->SetActive(true);
    TweenTool::ResetSceneNodeTween(upStarFxGO, false);
    TweenTool::PlaySceneNodeTween(upStarFxGO, true, false);
}

}  // namespace wm
