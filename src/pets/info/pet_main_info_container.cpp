/*
 * Drives the middle panel of the pet window: it shows one selected pet or egg and turns taps on it
 * into requests to PetMgr or into other windows. Refresh empties the panel through Clear, stores
 * the pet and its position, and fills the controls from them; the click handlers read those stored
 * values at the time of the tap. Opening the panel builds the model and subscribes to PetMgr's
 * events, and closing it undoes both. The renaming editor and the nature line are small views of
 * their own that the panel creates when the layout has their nodes.
 */
#include "pets/info/pet_main_info_container.h"

#include "engine/base/clock.h"

#include "config/const_value_config.h"
#include "config/forbidden_text_config.h"
#include "config/msg_cfg_tool.h"
#include "core/time_mgr.h"
#include "engine/base/pending.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/input_field.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "items/reward_item.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/tips/item_press_ui.h"
#include "items/rewards/windows/reward_ui.h"
#include "pets/growth/pet_reset_ui.h"
#include "pets/info/pet_new_ui.h"
#include "pets/items/pet_wear_item_ui.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/species/pet_info_ui.h"
#include "pets/stats/pet_math.h"
#include "pets/tables/characteristics_config.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/reset.pb.h"
#include "quests/functions/function_token_mgr.h"
#include "quests/functions/function_unlock_config.h"
#include "quests/guide/guide_config.h"
#include "quests/guide/guide_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/common_ui_tool.h"
#include "world/preview/model_preview_widget.h"

namespace wm {
namespace {

constexpr std::uint32_t kMaxModelTextureSize = 650;
constexpr std::uint32_t kHideLineGuideStep = 14;
// Each with the wear type that the held-item window takes.
constexpr std::pair<const char*, std::uint32_t> kCarryButtons[] = {
    {"CarryItemButton", PetWearItemUI::kHeldItem}, {"CarryBerryItemButton", PetWearItemUI::kBerry}};

// A stat below 1 stands for no stat and gives the "nothing" text. Otherwise the number becomes
// part of the message key, so 2 looks up "PetFightAttrName_2".
std::string RaisedOrLoweredName(int stat) {
    return stat < 1 ? MsgCfgTool::GetMessage("PetUI_MainInfo_Nothing")
                    : MsgCfgTool::GetMessage(Format("PetFightAttrName_{0}", stat));
}

}  // namespace

CharactersticInfoContainer::CharactersticInfoContainer(Handle<Node> node) : UIView(std::move(node)) {
    OnClick("BlurButton", [this] { SetVisible(false); });
    SetVisible(false);
    // Passing the guide's step 14 hides the line.
    GuideMgr::Instance().OnPassedGuideConfig.Add(this, [this](Ref<GuideConfig> step) {
        if (step->ID == kHideLineGuideStep) {
            SetVisible(false);
        }
    });
}

void CharactersticInfoContainer::ShowUI(std::string text) {
    Bind<Label>("InfoLabel")->SetText(std::move(text));
    SetVisible(true);
}

// The base is built first, so Bind can already search under the node for the input field. Inside
// the initializer's brackets renameButton is the parameter, which is moved into the member of the
// same name.
PetMainInfoRenameContainer::PetMainInfoRenameContainer(Handle<Node> node, Handle<Node> renameButton)
    : UIView(std::move(node)),
      renameButton(std::move(renameButton)),
      nameInput(Bind<InputField>("NameInput")) {
    OnClick("CertainButton", [this] { Confirm(); });
    OnClick("CancelButton", [this] { SetVisible(false); });
}

// Only remembers the pet and brings up the button that leads to the editor. The editor itself
// appears in Open, when that button is tapped.
void PetMainInfoRenameContainer::Show(const Ref<MSG::MsgPetInfo>& pet) {
    msgPetInfo = pet;
    renameButton->SetActive(true);
}

// The stored pet is kept, but the button that calls Open is hidden until the next Show, which
// stores a new pet first.
void PetMainInfoRenameContainer::Clear() {
    SetVisible(false);
    renameButton->SetActive(false);
}

void PetMainInfoRenameContainer::Open() {
    if (!msgPetInfo) {
        return;
    }
    std::string name = msgPetInfo->petName;
    if (name.empty()) {
        // A pet without a name of its own starts from the species' name. If the species is not in
        // the table either, the field starts empty, and Confirm refuses an empty name.
        if (const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(msgPetInfo->petCfgId)) {
            name = species->Name;
        }
    }
    nameInput->SetValue(name);
    SetVisible(true);
}

// The checks run from cheapest to dearest and the first that fails gives the only hint. Nothing on
// the panel changes here: the name label is written by Refresh, so a new name shows when the pet
// is refreshed.
void PetMainInfoRenameContainer::Confirm() {
    const std::string& name = nameInput->Value();
    if (name.empty()) {
        // The limit counts bytes, not characters: 32 bytes pass and 33 do not. Eleven characters
        // of three bytes each make 33 and are refused.
        HintsUI::Instance().ShowByMsgId("PetMainInfoContainer_NameEmpty");
    } else if (name.size() > PetMainInfoContainer::kMaxNameBytes) {
        HintsUI::Instance().ShowByMsgId("PetMainInfoContainer_NameToLong");
    } else if (ForbiddenTextTool::IsContainsForbiddenText(name, true)) {
        HintsUI::Instance().ShowByMsgId("ContainsForbiddenText");
    } else {
        // The pet to rename is given by its position in the window's current selection, not by
        // msgPetInfo, so the selection and the pet given to Show have to agree when this runs.
        const PetNewUI& window = PetNewUI::Instance();
        PetMgr::Instance().Rename(window.GetPetContainerType(), window.GetCurrentPetIndex(), name);
        SetVisible(false);
    }
}

// Controls that a layout may lack are fetched with Get or Find and tested before each use. Those
// fetched by a plain Bind, such as the level and name labels, are used without a test. Keep to
// this split when adding a control.
PetMainInfoContainer::PetMainInfoContainer(Handle<Node> node) : UIView(std::move(node)) {
    lvLabel = Bind<Label>("LvLabel/NumberLabel");
    previewWidget = MakeRef<ModelPreviewWidget>(Bind<TextureWidget>("PetTexture"));
    sexSprite = parentGO->Get<Sprite>("SexSprite");
    petNameLabel = Bind<Label>("NameLabel");
    starSprite = parentGO->Get<Sprite>("StarContainer/StarSprite");
    rankSprite = parentGO->Get<Sprite>("StarContainer/RankSprite");
    characterLabel = parentGO->Get<Label>("CharacterButton/CharacterLabel");
    petEggTimeContainer = parentGO->Find("PetEggTimeContainer");
    if (petEggTimeContainer) {
        petEggTimeLabel = Bind<Label>("PetEggTimeContainer/NewSprite/TimeLabel");
    }
    // The button is wired only when the line's node exists, which is why ShowCharacteristicInfo
    // can use charactersticInfoContainer without a null test.
    if (const Handle<Node> info = parentGO->Find("CharactersticInfoContainer")) {
        charactersticInfoContainer = MakeRef<CharactersticInfoContainer>(info);
        OnClick("CharacterButton/InfoButton", [this] { ShowCharacteristicInfo(); });
    }
    fightPowerLabel = parentGO->Get<Label>("FightLabel/Num");
    if (parentGO->Find("MessageButton")) {
        OnClick("MessageButton", [this] {
            if (msgPetInfo) {
                PetInfoUI::Instance().ShowUI(msgPetInfo);
            }
        });
    }
    if (parentGO->Find("LockButton")) {
        // The handler captures this, not the position, so it sends whatever container and slot the
        // latest Refresh stored.
        OnClick("LockButton", [this] { PetMgr::Instance().LockPet(petContainerType, unPetIndex); });
    }
    if (parentGO->Find("NewLockButton")) {
        lockCheckMark = BindNode("NewLockButton/CheckMark");
        OnClick("NewLockButton", [this] { PetMgr::Instance().LockPet(petContainerType, unPetIndex); });
    }
    if (parentGO->Find("FollowBtn")) {
        followCheckMark = BindNode("FollowBtn/CheckMark");
        OnClick("FollowBtn", [this] { ToggleFollow(); });
    }
    const Handle<Node> renameButton = parentGO->Find("NameLabel/NewButton");
    const Handle<Node> nameContainer = parentGO->Find("NameContainer");
    // Renaming needs both the button and the editor's node. With only one of them renameContainer
    // stays null, and Refresh and Clear skip it.
    if (renameButton && nameContainer) {
        renameContainer = MakeRef<PetMainInfoRenameContainer>(nameContainer, renameButton);
        OnClick("NameLabel/NewButton", [this] { renameContainer->Open(); });
    }
    if (parentGO->Find("ResetButton")) {
        OnClick("ResetButton", [this] { OnResetClick(); });
    }
    // The slots are added in the order of kCarryButtons, so slot 0 is the held item and slot 1 the
    // berry. ShowCarryItems and ShowCarryItemTip depend on that order.
    for (const auto& [name, wearType] : kCarryButtons) {
        // The name is a plain character pointer, so it is copied into a string to let + append the
        // child paths.
        const std::string path = name;
        carrySlots.push_back({BindNode(path), BindNode(path + "/NewSprite"),
                              MakeRef<RewardItemWidget>(BindNode(path + "/RwdItemWidget"))});
        // A tap on the held item is a tap on its slot.
        carrySlots.back().icon->SetEnableClicked(false);
        const Handle<Button> button = OnClick(path, [this, wearType] { OpenWearItem(wearType); });
        // The new slot is the last one, so its index is the count minus one: 0 in the first pass,
        // 1 in the second. The lambda copies it, since the local is gone by the time of a press.
        const int slotIndex = carrySlots.Count() - 1;
        button->onLongPress.Add(this, [this, slotIndex] { ShowCarryItemTip(slotIndex); });
        // The tip lasts as long as the press: the long press opens it and the release hides it.
        button->onRelease.Add(this, Action<>(&ItemPressUI::Hide));
    }
    // Sets the node directly instead of calling SetVisible, which would run OnPreClose for a panel
    // that was never opened.
    parentGO->SetActive(false);
}

// The test for no change keeps opening and closing in strict pairs. Without it, a second call with
// true would subscribe to PetMgr's events again and build the model again. Both hooks run before
// the node itself is switched.
void PetMainInfoContainer::SetVisible(bool visible) {
    if (visible == IsVisible()) {
        return;
    }
    if (visible) {
        OnPreOpen();
    } else {
        OnPreClose();
    }
    parentGO->SetActive(visible);
}

void PetMainInfoContainer::Refresh(ePetContainerType container, std::uint32_t slot,
                                   const Ref<MSG::MsgPetInfo>& pet) {
    // Clearing first means that each early return below leaves the controls hidden or blank
    // instead of showing parts of the previous pet.
    Clear();
    const Ref<PetConfig> species = pet ? PetConfigMgr::Instance().GetConfig(pet->petCfgId) : nullptr;
    if (!species) {
        return;
    }
    // Has to be set before the calls below: OnFollowPetChangeAction, ShowCarryItems and
    // refreshPet3dWidget take the pet from this member, not from the parameter.
    msgPetInfo = pet;
    // An egg is stored in msgPetInfo, so that OnTimeEvent can keep its countdown going, but it
    // gets no position, name, level or model.
    if (pet->isEgg) {
        previewWidget->Clear();
        // The model built last is gone: the pet selected next is built again, also the one shown before.
        lastPetObjId = 0;
        if (petEggTimeContainer) {
            petEggTimeContainer->SetActive(true);
            petEggTimeLabel->SetText(PetTool::GetHatchTimeString(pet));
        }
        return;
    }
    petContainerType = container;
    unPetIndex = slot;
    OnFollowPetChangeAction();
    lvLabel->SetText(std::to_string(pet->level));
    lvLabel->GetNode()->Parent()->SetActive(true);
    // The model is kept when the same pet is shown again, for example after its level changed.
    // Both ids are compared, so the same pet under a new petCfgId gets a new model. An id of 0
    // left by an egg or by closing differs from the id of a real pet and forces the build.
    if (pet->petObjId != lastPetObjId || pet->petCfgId != lastPetCfgId) {
        refreshPet3dWidget();
    }
    if (starSprite) {
        PetTool::SetPetStarSprite(starSprite, pet->star);
        starSprite->GetNode()->SetActive(true);
    }
    if (rankSprite) {
        PetTool::SetPetRankSprite(rankSprite, species->Rank, true);
        rankSprite->GetNode()->SetActive(true);
    }
    ShowCarryItems();
    if (sexSprite) {
        CommonUITool::SetPetSexSprite(sexSprite, static_cast<ePetSexType>(pet->sex));
        sexSprite->GetNode()->SetActive(true);
    }
    petNameLabel->SetText(PetTool::GetPetName(pet));
    if (characterLabel) {
        characterLabel->SetText(MsgCfgTool::GetCharacteristicsTypeName(pet->charactersticType));
        characterLabel->GetNode()->Parent()->SetActive(true);
    }
    if (fightPowerLabel) {
        fightPowerLabel->SetText(std::to_string(PetMath::GetPetFightPower(pet)));
        fightPowerLabel->GetNode()->Parent()->SetActive(true);
    }
    // The parent is the lock button itself, which Clear hides. It shows for locked and unlocked
    // pets alike, and only the mark inside it follows isLock.
    if (lockCheckMark) {
        lockCheckMark->Parent()->SetActive(true);
        lockCheckMark->SetActive(pet->isLock);
    }
    if (renameContainer) {
        renameContainer->Show(pet);
    }
    lastPetObjId = pet->petObjId;
    lastPetCfgId = pet->petCfgId;
}

// Forgets the pet and its position and blanks the controls, but leaves the preview and the last
// ids alone. Refresh starts with this call and relies on them to keep the model when the same pet
// comes again.
void PetMainInfoContainer::Clear() {
    petContainerType = ePetContainerType::ePCT_NoneContainer;
    unPetIndex = 0;
    msgPetInfo = nullptr;
    lvLabel->SetText("");
    lvLabel->GetNode()->Parent()->SetActive(false);
    for (const CarrySlot& slot : carrySlots) {
        slot.emptySprite->SetActive(true);
        slot.icon->SetVisible(false);
        slot.button->SetActive(false);
    }
    petNameLabel->SetText("");
    if (characterLabel) {
        characterLabel->SetText("");
        characterLabel->GetNode()->Parent()->SetActive(false);
    }
    ShowIfPresent("StarContainer/StarSprite", false);
    ShowIfPresent("StarContainer/RankSprite", false);
    ShowIfPresent("SexSprite", false);
    if (charactersticInfoContainer) {
        charactersticInfoContainer->SetVisible(false);
    }
    ShowIfPresent("FightLabel", false);
    // Nothing in this panel shows these three again.
    ShowIfPresent("MessageButton", false);
    ShowIfPresent("LockButton", false);
    ShowIfPresent("ResetButton", false);
    ShowIfPresent("NewLockButton", false);
    if (lockCheckMark) {
        lockCheckMark->SetActive(false);
    }
    if (renameContainer) {
        renameContainer->Clear();
    }
    // Only the mark goes; the follow button stays where it is. A tap on it without a pet ends at
    // the first test in ToggleFollow.
    if (followCheckMark) {
        followCheckMark->SetActive(false);
    }
    ShowIfPresent("PetEggTimeContainer", false);
}

// Rewrites the countdown once a second while an egg is shown. The label is null in a layout
// without the countdown's node, hence the last test.
void PetMainInfoContainer::OnTimeEvent(eTimeEventType kind) {
    if (kind == eTimeEventType::eTET_Second && msgPetInfo && msgPetInfo->isEgg && petEggTimeLabel) {
        petEggTimeLabel->SetText(PetTool::GetHatchTimeString(msgPetInfo));
    }
}

void PetMainInfoContainer::PlayPetEffect(const Ref<Prefab>& effect) {
    // A rebuild drops the effect, as it always did.
    builtModel = {};
    if (const Ref<ModelBasePreview>& preview = previewWidget->GetModleBasePreview()) {
        preview->AddEffectAutoDestory(effect, nullptr);
    }
}

void PetMainInfoContainer::OnSystemFunctionUpdateAction() {
    const bool isOpen = FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_WearItem);
    for (const CarrySlot& slot : carrySlots) {
        slot.button->SetActive(isOpen);
    }
}

// Serves both as PetMgr's event handler and as a step of Refresh. It works out the mark from the
// current state each time, so extra calls do no harm.
void PetMainInfoContainer::OnFollowPetChangeAction() {
    if (followCheckMark) {
        followCheckMark->SetActive(IsFollowing());
    }
}

void PetMainInfoContainer::OnPreOpen() {
    previewWidget->OnPreOpen();
    // The pet outlives a closing, while its model does not, so the model is built again here. An
    // egg has none to build.
    if (msgPetInfo && !msgPetInfo->isEgg) {
        refreshPet3dWidget();
    }
    // The panel listens only while it is open. Each event added here has its RemoveAll in
    // OnPreClose, and a new one needs the same pair.
    PetMgr::Instance().OnFollowPetChangeAction.Add(this, &PetMainInfoContainer::OnFollowPetChangeAction);
    PetMgr& pets = PetMgr::Instance();
    pets.OnResetInfoAction.Add(this, &PetMainInfoContainer::OnResetInfoAction);
    pets.OnResetResAction.Add(this, &PetMainInfoContainer::OnPetReset);
}

void PetMainInfoContainer::OnPreClose() {
    // The model is cleared below, so the remembered id must go too. Otherwise a Refresh with the
    // same pet would skip the build and rely on a model that is no longer there.
    lastPetObjId = 0;
    previewWidget->OnPreClose();
    previewWidget->Clear();
    PetMgr& pets = PetMgr::Instance();
    pets.OnFollowPetChangeAction.RemoveAll(this);
    pets.OnResetInfoAction.RemoveAll(this);
    pets.OnResetResAction.RemoveAll(this);
}

// Tests whether the function is open, then the lock, then the level, and shows one hint for the
// first that fails. If all pass, it only asks for the reset's preview; the answer arrives in
// OnResetInfoAction.
void PetMainInfoContainer::OnResetClick() {
    if (!msgPetInfo) {
        return;
    }
    const std::uint32_t needLevel = ConstValueTool::GetUInValue("PetResetNeedLv");
    if (!FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_PetReset)) {
        const Ref<FunctionUnlockConfig> row = FunctionUnlockConfigMgr::Instance().GetConfig(
            static_cast<std::uint32_t>(eFunctionTokenType::eFTT_PetReset), false);
        // The function's own reminder is preferred, and a general message stands in when the table
        // has no row for it.
        HintsUI::Instance().ShowString(row ? row->UnlockReminder : MsgCfgTool::GetMessage("SystemNoOpen"));
    } else if (msgPetInfo->isLock) {
        HintsUI::Instance().ShowByMsgId("PetReset_LockCantReset");
    } else if (msgPetInfo->level < needLevel) {
        HintsUI::Instance().ShowByFormatMsgId("PetResetNeedLargeLv", needLevel);
    } else {
        PetMgr::Instance().RequireResetInfo(petContainerType, unPetIndex);
    }
}

void PetMainInfoContainer::OnResetInfoAction(const Ref<MSG::MsgPetResetInfoRes>& preview) {
    PetResetUI::Instance().Show(preview);
}

// Turns the result into one list for the reward window. Two items and 500 gold give three entries,
// with the gold last; with no gold there is no gold entry. Runes are passed beside the list.
void PetMainInfoContainer::OnPetReset(const Ref<MSG::MsgPetResetRes>& result) {
    if (!result) {
        return;
    }
    RewardList rewards;
    for (const Ref<MSG::MsgPetResetItemInfo>& item : result->itemInfo) {
        rewards.push_back(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, item->itemId, item->itemNumber));
    }
    if (result->getGold != 0) {
        rewards.push_back(MakeRef<RewardItem>(eRewardItemType::eRTT_Gold, 0, result->getGold));
    }
    RewardUI::Instance().ShowRewardUI(rewards, result->runeData, false);
}

// Needs msgPetInfo to be set. The ids stand in the same order as kCarryButtons, and the loop runs
// over the slots, so a further button there needs a further id here or the read goes past the
// array.
void PetMainInfoContainer::ShowCarryItems() {
    const std::uint32_t itemIds[] = {msgPetInfo->carryItemId, msgPetInfo->berryItemId};
    for (std::size_t index = 0; index < carrySlots.size(); ++index) {
        const CarrySlot& slot = carrySlots[static_cast<int>(index)];
        const bool isHeld = itemIds[index] != 0;
        slot.emptySprite->SetActive(!isHeld);
        slot.icon->SetVisible(isHeld);
        if (isHeld) {
            slot.icon->ShowRewardItem(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, itemIds[index], 1));
        }
        // An empty slot is shown as well, because a tap on it opens the window for choosing an
        // item.
        slot.button->SetActive(true);
    }
}

void PetMainInfoContainer::ShowCarryItemTip(int slotIndex) const {
    if (!msgPetInfo) {
        return;
    }
    const std::uint32_t itemId = slotIndex == 0 ? msgPetInfo->carryItemId : msgPetInfo->berryItemId;
    const auto reward = MakeRef<RewardItem>(eRewardItemType::eRTT_Item, itemId, 1);
    // An id of 0 means that the slot holds nothing, so a long press on it shows no tip.
    if (itemId == 0 || !reward->IsValid()) {
        return;
    }
    ItemPressUI::Instance().ShowBeside(reward, carrySlots[slotIndex].button);
}

void PetMainInfoContainer::refreshPet3dWidget() {
    // The frame is part of the comparison. If opening builds a look in frame 100, a Refresh for
    // the same look in frame 100 returns early, while one in frame 101 builds anew. The pet's id
    // is not compared, so two pets that look alike share the model within a frame.
    const BuiltModel wanted{msgPetInfo->petCfgId, msgPetInfo->sex, msgPetInfo->isShiny, Time::FrameCount()};
    // The opening builds the last pet's model and its selection builds the new pet's in the same frame: a
    // model built for the same look this frame has been neither drawn nor moved, and one built again would
    // show the same.
    if (previewWidget->GetModleBasePreview() && builtModel == wanted) {
        return;
    }
    previewWidget->Clear();
    auto info = MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_Pet, msgPetInfo->petCfgId,
                                                msgPetInfo->sex, msgPetInfo->isShiny);
    info->maxSize = kMaxModelTextureSize;
    previewWidget->Refresh(info);
    builtModel = wanted;
}

void PetMainInfoContainer::ShowCharacteristicInfo() {
    if (!msgPetInfo) {
        return;
    }
    const Ref<CharacteristicsConfig> nature =
        CharacteristicsConfigMgr::Instance().GetConfig(msgPetInfo->charactersticType);
    if (nature) {
        // The 10% is fixed text; the table supplies only which stats are meant. With AddValueType
        // 2 and DelValueType 0 the line is the name of stat 2 with "+10%", then the "nothing" text
        // with "-10%".
        charactersticInfoContainer->ShowUI(Format("{0}+10% {1}-10%",
                                                  RaisedOrLoweredName(nature->AddValueType),
                                                  RaisedOrLoweredName(nature->DelValueType)));
    }
}

void PetMainInfoContainer::ToggleFollow() {
    if (!msgPetInfo) {
        return;
    }
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(msgPetInfo->petCfgId);
    if (!species) {
        return;
    }
    if (msgPetInfo->isEgg) {
        HintsUI::Instance().ShowByMsgId("PetMainInfoContainer_0");
    } else if (species->IsCanFollowInGround() || species->IsCanFollowInSky()) {
        const bool wasFollowing = IsFollowing();
        // Asking to follow id 0 stops the following. If pet 42 is being followed, a tap sends 0
        // and leaves the mark on; OnFollowPetChangeAction then clears it when PetMgr reports the
        // change.
        PetMgr::Instance().FollowPetInfoChangePetReq(wasFollowing ? 0 : msgPetInfo->petObjId);
        // The mark changes when the server says so.
        followCheckMark->SetActive(wasFollowing);
    } else {
        HintsUI::Instance().ShowByMsgId("PetMainInfoContainer_1");
    }
}

// The panel's own position, which an egg leaves empty.
void PetMainInfoContainer::OpenWearItem(std::uint32_t wearType) const {
    if (msgPetInfo) {
        PetWearItemUI::Instance().ShowUIWithPet(petContainerType, unPetIndex, wearType);
    }
}

// Compares the id of the single pet and not its species, so of two pets of one species only the
// followed one is marked. With no pet shown the answer is false.
bool PetMainInfoContainer::IsFollowing() const {
    return msgPetInfo && msgPetInfo->petObjId == PetMgr::Instance().GetFollowPetInstId();
}

}  // namespace wm
