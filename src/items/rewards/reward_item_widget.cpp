/*
 * Draws one reward on a node and answers clicks and long presses on it. ShowRewardItem clears the
 * old look, stores the reward and picks a draw method by type, while ShowRune and ShowRuneItem put
 * a rune button on the same node. A draw method sets just the parts it needs and relies on Clear
 * for the rest, so Clear must come first. The press handlers read the stored reward at the moment
 * of the press. The little sign, icon name and rune button are optional in the layout and are made
 * on first use.
 */
#include "items/rewards/reward_item_widget.h"

#include "activities/info/activity_tool.h"
#include "activities/welfare/gift_bag_config.h"
#include "assets/local_asset_mgr.h"
#include "config/item_config.h"
#include "core/edition.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/event_listener.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/scene/prefab.h"
#include "items/item_tool.h"
#include "items/rewards/amount_kind.h"
#include "items/rewards/sources/gain_approach_ui.h"
#include "items/rewards/tips/item_press_ui.h"
#include "items/widgets/quality_frame.h"
#include "pets/looks/shiny_texture_tool.h"
#include "pets/species/pet_info_ui.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_item_config.h"
#include "protocol/activity/activity.pb.h"
#include "runes/rune_capsule_config.h"
#include "runes/rune_tool.h"
#include "runes/widgets/rune_widget.h"
#include "ui/common_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/model/bike_config.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

// The constructor looks the sign up by this name and DrawLittleSign gives it to the clone, so a
// second widget on the same node finds the sign instead of adding another. kIconNameLabel works
// the same way.
constexpr char kSignName[] = "LittleSignSprite";
constexpr Vec3 kSignPosition{35, -30, 0};
constexpr Vec2 kSignSize{65, 65};
constexpr char kIconNameLabel[] = "ItemNameLabel";
// An item row with this icon name gets no name label.
constexpr char kNoIconName[] = "-1";
constexpr Vec3 kIconNamePosition{70, 50, 0};
constexpr int kIconNameLift = 5;
constexpr char kRuneButton[] = "RuneButton";
// Gift bags get their frame from this fixed rank, not from their config row.
constexpr std::uint32_t kGiftBagRank = 4;

}  // namespace

using enum eRewardItemType;

// The sign, the icon name and the rune button may be missing, so their handles are tested before
// use. The icon's scale is recorded before anything is drawn, for Clear to restore; only x is
// read, so the icon is taken to be scaled evenly.
RewardItemWidget::RewardItemWidget(Handle<Node> node)
    : UIView(std::move(node)),
      uiButton(Bind<Button>()),
      bgSprite(Bind<Sprite>("BgSprite")),
      itemSprite(Bind<Sprite>("ItemSprite")),
      numberLabel(Bind<Label>("NumberLabel")),
      qualitySprite(Bind<Sprite>("QualitySprite")),
      piecesSprite(Bind<Sprite>("PiecesSprite")),
      littleSignSprite(parentGO->Get<Sprite>(kSignName)),
      itemIconNameLabel(parentGO->Get<Label>(kIconNameLabel)),
      onLongPress(this, &RewardItemWidget::Explain),
      onRelease(&ItemPressUI::Hide),
      originScale(itemSprite->GetNode()->LocalScale().x),
      runeButton(parentGO->Find(kRuneButton)) {
    // The number has to stay above the icon name where they overlap. DrawIconName does the same
    // for a label it makes later.
    if (itemIconNameLabel) {
        numberLabel->SetDepth(itemIconNameLabel->Depth() + 1);
    }
    itemSprite->GetNode()->SetActive(true);
    SetNumberVisible(true);
    piecesSprite->SetAtlas(
        UILogicToolMgr::Instance().GetAtlas(Edition::IsVest() ? "TRVXItemAtlas" : "ItemAtlas"));
    // Starts the widget blank, whatever look the layout came with.
    Clear();

    OnClick({}, [this] { HandleClick(); });
    uiButton->onLongPress.Clear();
    // The listener calls the member when the press happens, so replacing onLongPress later works
    // without wiring the button again. onRelease is handled alike.
    uiButton->onLongPress.Add(this, [this] { onLongPress(); });
    uiButton->onRelease.Clear();
    uiButton->onRelease.Add(this, [this] { onRelease(); });
}

void RewardItemWidget::ShowRewardItem(Ref<RewardItem> reward) {
    if (!reward || !reward->IsValid()) {
        // A null or invalid reward changes nothing: the former reward stays drawn and stored.
        return;
    }
    Clear();
    rewardItem = reward;
    if (reward->rwdType != eRTT_PetItem) {
        Draw(*reward);
    } else if (!DrawPetItem(reward->id)) {
        // A pet item without a config row leaves the widget blank and its visibility as it was.
        // Other types are made visible even when their row is missing and nothing was drawn.
        return;
    }
    SetVisible(true);
}

void RewardItemWidget::ShowRewardItem(const Ref<MSG::MsgActivityRewardItem>& entry) {
    const RewardList rewards = ActivityTool::GetAtyRwdThingList(entry);
    // Only the first reward of an entry is shown. An entry that yields none passes a null reward,
    // which the overload ignores.
    ShowRewardItem(rewards.empty() ? Ref<RewardItem>() : rewards.front());
}

void RewardItemWidget::ShowItemConfig(const Ref<ItemConfig>& item) {
    ShowRewardItem(MakeRef<RewardItem>(eRTT_Item, item ? item->ID : 0, 1));
}

void RewardItemWidget::ShowRewardCustom(Ref<RewardItem> reward, const Action<Handle<Node>>& decorate) {
    ShowRewardItem(std::move(reward));
    // This runs after the drawing, so it can override what was drawn. It also runs when the reward
    // was refused.
    decorate(parentGO);
}

RuneWidget& RewardItemWidget::GetRuneWidget() {
    if (!runeWidget) {
        runeWidget = RuneWidget::ButtonIn(parentGO);
        // The constructor's lookup found nothing if the layout had no rune button, so the node is
        // looked up again once the widget exists.
        runeButton = parentGO->Find(kRuneButton);
    }
    // Clear hides the button, so it has to be switched on at each use and not just when it is
    // made.
    runeButton->SetActive(true);
    return *runeWidget;
}

void RewardItemWidget::ShowRune(const Ref<MSG::MsgRuneDataInfo>& rune) {
    if (!rune) {
        return;
    }
    Clear();
    GetRuneWidget().Refresh(rune);
    SetVisible(true);
}

Ref<RuneCapsuleConfig> RewardItemWidget::ShowRuneItem(const Ref<MSG::MsgActivityRewardItem>& entry) {
    if (!entry || entry->atyThingRwdItem.empty()) {
        return nullptr;
    }
    const Ref<RuneCapsuleConfig> capsule =
        RuneCapsuleConfigMgr::Instance().GetConfig(entry->atyThingRwdItem.front()->thingParam1);
    // Clear waits until the capsule is found, so a failed lookup keeps the old look. The null
    // result tells the caller that nothing was drawn.
    if (capsule) {
        Clear();
        GetRuneWidget().Refresh(*capsule);
        SetVisible(true);
    }
    return capsule;
}

void RewardItemWidget::Clear() {
    ClearShiny();
    // This resets the stored rank and hides the egg background, but it also switches the frame on.
    // The next line therefore has to follow it, or a blank widget would show a frame.
    setQuality(1);
    qualitySprite->GetNode()->SetActive(false);
    itemSprite->SetAtlas(nullptr);
    itemSprite->SetSpriteName("");
    // Undoes any change of the icon's scale since construction.
    itemSprite->GetNode()->SetLocalScale(Vec3(originScale));
    numberLabel->SetText("");
    piecesSprite->GetNode()->SetActive(false);
    if (littleSignSprite) {
        littleSignSprite->GetNode()->SetActive(false);
    }
    if (itemIconNameLabel) {
        itemIconNameLabel->SetText("");
    }
    if (runeButton) {
        runeButton->SetActive(false);
    }
}

void RewardItemWidget::SetNumberVisible(bool visible) {
    numberLabel->GetNode()->SetActive(visible);
}

void RewardItemWidget::SetNumberString(std::string text) {
    numberLabel->SetText(std::move(text));
}

void RewardItemWidget::SetBtnClickApproach() {
    SetBtnClick([this] {
        // The reward is read at click time, so a widget reused for another item opens the sources
        // of that one. HandleClick has already checked that there is a valid reward. Other reward
        // types, and clicks outside the main scene or during a switch, do nothing.
        if (rewardItem->rwdType == eRTT_Item && StageMgr::Instance().IsMainSceneAndNoInSwitching()) {
            GainApproachUI::Instance().Show(rewardItem->id);
        }
    });
}

void RewardItemWidget::SetEnableClicked(bool enabled) {
    EventListener::Of(parentGO)->SetTouchable(enabled);
}

void RewardItemWidget::StartShinyTexture() {
    if (!shinyTexture) {
        // The overlay is made once, one depth above the icon and at the icon's size of that
        // moment, and is then reused.
        shinyTexture = ShinyTextureTool::CreateTo(parentGO, itemSprite->Depth() + 1, itemSprite->Width(),
                                                  itemSprite->Height());
    }
    ShinyTextureTool::StartShiny(shinyTexture);
}

void RewardItemWidget::ClearShiny() {
    ShinyTextureTool::StopShiny(shinyTexture);
}

void RewardItemWidget::Draw(const RewardItem& reward) {
    switch (reward.rwdType) {
        case eRTT_Item:
            DrawItem(reward.id, reward.number);
            break;
        case eRTT_Egg:
            DrawEgg();
            break;
        case eRTT_Pet:
            // For a pet, param1 carries the shiny flag, which CommonRewardMgr writes as 1 or 0.
            DrawPet(reward.id, reward.number, reward.param1 == 1);
            break;
        case eRTT_Bike:
            DrawBike(reward.id);
            break;
        case eRTT_Rune:
            // A rune is drawn wholly by its own button. Number and frame stay as Clear left them,
            // here and for eRTT_RuneId.
            GetRuneWidget().Refresh(RuneTool::GetMsgRuneDataByRuneData(reward.param1, reward.param2,
                                                                       reward.param3, reward.param4));
            break;
        case eRTT_RuneId:
            GetRuneWidget().Refresh(RuneTool::GetMsgRuneDataByRuneId(reward.id));
            break;
        case eRTT_GiftBag:
            if (const Ref<GiftBagConfig> bag = GiftBagConfigMgr::Instance().GetConfig(reward.id)) {
                setQuality(kGiftBagRank);
                UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(itemSprite, static_cast<int>(bag->Atlas));
            }
            break;
        default:
            // Types without a case are looked up as amounts. One that has no entry there leaves
            // the widget blank.
            if (const AmountKind* kind = AmountKind::Of(reward.rwdType)) {
                DrawAmount(*kind, reward.number);
            }
    }
}

void RewardItemWidget::DrawAmount(const AmountKind& kind, std::uint32_t amount) {
    // An amount of 0 leaves the label empty but still draws frame and icon.
    setNumber(amount);
    setQuality(kind.rank);
    if (kind.IsCurrency()) {
        CommonUITool::SetCurrencyType(itemSprite, kind.currency);
    } else {
        UILogicToolMgr::Instance().SetSpriteWithAtlasName(itemSprite, kind.atlas, std::string(kind.sprite));
    }
}

void RewardItemWidget::DrawItem(std::uint32_t itemId, std::uint32_t number) {
    const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(itemId);
    // Nothing has been drawn yet at this point, so an unknown item stays blank instead of showing
    // a lone number.
    if (!item) {
        return;
    }
    setNumber(number);
    UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(itemSprite, item->AtlasId);
    setQuality(static_cast<std::uint32_t>(item->Rank));
    piecesSprite->GetNode()->SetActive(ItemTool::IsPiecesItem(item->ItemType));
    // The value is an atlas id; 0 or less means that the item has no sign.
    if (item->LittleSign > 0) {
        DrawLittleSign(item->LittleSign);
    }
    if (item->IconName != kNoIconName) {
        DrawIconName(item->IconName);
    }
}

void RewardItemWidget::DrawLittleSign(int atlasId) {
    if (!littleSignSprite) {
        // The pieces sprite serves as the template, so the copy needs its own name, position and
        // size.
        const Handle<Node> sign = piecesSprite->GetNode()->Clone(parentGO);
        sign->SetName(kSignName);
        sign->SetLocalPosition(kSignPosition);
        sign->SetSiblingIndex(numberLabel->GetNode()->SiblingIndex());
        littleSignSprite = sign->Get<Sprite>();
        littleSignSprite->SetSize(kSignSize);
    }
    // The copy may come from a hidden pieces sprite, and Clear hides the sign between rewards, so
    // it is switched on each time.
    littleSignSprite->GetNode()->SetActive(true);
    UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(littleSignSprite, atlasId);
}

void RewardItemWidget::DrawIconName(const std::string& name) {
    if (!itemIconNameLabel) {
        const Ref<Prefab> shared = LocalAssetMgr::Instance().LoadUISharedTemplate(kIconNameLabel);
        if (!shared) {
            // Without the template the item just goes unnamed. The handle stays null, so the next
            // named item tries to load it again.
            return;
        }
        const Handle<Node> label = shared->Instantiate(parentGO);
        label->SetName(kIconNameLabel);
        label->SetLocalPosition(kIconNamePosition);
        itemIconNameLabel = label->Get<Label>();
        itemIconNameLabel->SetDepth(itemSprite->Depth() + kIconNameLift);
        itemIconNameLabel->SetPivot(Pivot::Right);
    }
    itemIconNameLabel->SetText(name);
    itemIconNameLabel->GetNode()->SetActive(true);
    // With the icon at depth 10, a label made here lies at 15 and the number at 16.
    numberLabel->SetDepth(itemIconNameLabel->Depth() + 1);
}

void RewardItemWidget::DrawEgg() {
    setNumber(1);
    // An egg shows a background in place of a quality frame. setQuality hides bgSprite, so calling
    // it after this would take the background away.
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(bgSprite, "UI2Atlas", "JLJM_Icon_Bg2");
    bgSprite->GetNode()->SetActive(true);
    CommonUITool::SetPetEggSprite(itemSprite);
}

void RewardItemWidget::DrawPet(std::uint32_t petId, std::uint32_t number, bool shiny) {
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(petId);
    if (!species) {
        return;
    }
    // A number of 0 is shown as 1, since setNumber would leave the label empty.
    setNumber(std::max(number, 1U));
    setQuality(static_cast<std::uint32_t>(species->Rank));
    CommonUITool::SetPetSprite(itemSprite, petId);
    if (shiny) {
        StartShinyTexture();
    }
}

bool RewardItemWidget::DrawPetItem(std::uint32_t petItemId) {
    const Ref<PetItemConfig> petItem = PetItemConfigMgr::Instance().GetConfig(petItemId);
    if (!petItem) {
        // False tells ShowRewardItem not to make the widget visible.
        return false;
    }
    if (petItem->IsEgg) {
        DrawEgg();
    } else {
        // Shiny is passed as false because the check below starts the shine for eggs and pets
        // alike.
        DrawPet(petItem->PetId, 1, false);
    }
    if (petItem->IsShiny) {
        StartShinyTexture();
    }
    return true;
}

void RewardItemWidget::DrawBike(std::uint32_t bikeId) {
    if (const Ref<BikeConfig> bike = BikeConfigMgr::Instance().GetConfig(bikeId)) {
        setQuality(static_cast<std::uint32_t>(bike->Rank));
        UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(itemSprite, bike->Atlas);
    }
}

void RewardItemWidget::setNumber(std::uint32_t number) {
    // Zero means no text: 0 gives an empty label, 1 gives "1".
    numberLabel->SetText(number == 0 ? "" : std::to_string(number));
}

void RewardItemWidget::setQuality(std::uint32_t rank) {
    // Frame and egg background exclude each other, so setting a rank drops the background.
    bgSprite->GetNode()->SetActive(false);
    if (Edition::IsVest()) {
        qualitySprite->SetAtlas(UILogicToolMgr::Instance().GetAtlas(kVestQualityAtlas));
    }
    qualitySprite->SetSpriteName(QualityFrameName(static_cast<eItemRank>(rank)));
    qualitySprite->GetNode()->SetActive(true);
    quality = rank;
}

void RewardItemWidget::HandleClick() {
    // A widget that has not been given a valid reward ignores clicks.
    if (rewardItem && rewardItem->IsValid()) {
        onClickAction();
    }
}

void RewardItemWidget::Explain() {
    if (!rewardItem || !rewardItem->IsValid()) {
        return;
    }
    // A pet item opens the pet window with the PetId of its row, because its own id is that of the
    // item. A plain pet passes its id directly, and in the vest edition its long press does
    // nothing. The remaining types get the tip beside the icon.
    if (rewardItem->rwdType == eRTT_PetItem) {
        if (const Ref<PetItemConfig> row = PetItemConfigMgr::Instance().GetConfig(rewardItem->id)) {
            PetInfoUI::Instance().ShowUI(row->PetId,
                                         row->IsShiny ? ePetType::ePT_Shiny : ePetType::ePT_Normal);
        }
    } else if (rewardItem->rwdType != eRTT_Pet) {
        ItemPressUI::Instance().ShowBeside(rewardItem, parentGO);
    } else if (!Edition::IsVest()) {
        PetInfoUI::Instance().ShowUI(rewardItem->id,
                                     rewardItem->param1 == 1 ? ePetType::ePT_Shiny : ePetType::ePT_Normal);
    }
}

}  // namespace wm
