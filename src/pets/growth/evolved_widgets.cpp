/*
 * Draws the parts of the evolution page: the chain of species, the model, the stat changes and the
 * conditions. A click on a species hands its row to the page through SelectEvolutionInfo. The
 * widgets are filled again and again for different rows, so a refresh has to undo what the last
 * one left. The model alone is delayed, by a coroutine that a newer refresh, hiding or closing
 * stops.
 */
#include "pets/growth/evolved_widgets.h"

#include <algorithm>

#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "items/item_mgr.h"
#include "items/rewards/sources/gain_approach_ui.h"
#include "pets/growth/pet_evolved_info_module.h"
#include "pets/info/pet_new_ui.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_evolution_config.h"
#include "pets/tables/skill_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/preview/model_preview_widget.h"

namespace wm {
namespace {

using enum eEvolvedWidgetType;

constexpr std::uint32_t kMaxModelTextureSize = 384;
constexpr float kModelScale = 1.3F;
constexpr float kItemPitch = 160;
// The DayTime text of a row without a time condition; the material view then leaves that title
// hidden.
constexpr std::string_view kNoHour = "-1";

// The pet itself in white, what it can evolve into now in green, and the rest in grey.
const char* ColourOf(eEvolvedWidgetType type) {
    switch (type) {
        case eEVT_CurPet:
            return "FFFFFF";
        case eEVT_CanEvolved:
            return "8ED36B";
        case eEVT_NoEvolved:
            return "A89F92";
    }
    // Reached only by a value outside the enum, which is drawn like the pet itself.
    return "FFFFFF";
}

using enum ePetEvolvedConditionTitleType;

// Node path of each condition's title. The level, friendship, time and skill value labels are
// bound at paths below these nodes, so a renamed node must be changed in both places.
constexpr std::pair<ePetEvolvedConditionTitleType, const char*> kTitles[] = {
    {ePECTT_Level, "LvTitleLabel"},         {ePECTT_Material, "MaterialLabel"},
    {ePECTT_FriendShip, "FriendShipLabel"}, {ePECTT_DayTime, "DayTimeLabel"},
    {ePECTT_LeanSkill, "LearnSkillLabel"},  {ePECTT_CarryItem, "CarryItemLabel"},
};

}  // namespace

void EvolvedWidget::Init(Handle<Node> node) {
    ITableItemValue::Init(std::move(node));
    uiSprite = Bind<Sprite>();
    petNameLabel = Bind<Label>("PetLabel");
    arrowSprite = BindNode("ArrowSprite");
    // The base's OnClick is named in full because this class declares its own OnClick, which hides
    // it. The empty path puts the handler on the widget's own node.
    UIView::OnClick({}, [this] { OnClick(); });
}

void EvolvedWidget::Clear() {
    ITableItemValue::Clear();
    petEvoCfg = nullptr;
    widgetType = eEVT_CurPet;
    petNameLabel->SetText({});
}

void EvolvedWidget::Refresh(const Ref<PetEvolutionConfig>& row, eEvolvedWidgetType type,
                            std::uint32_t column) {
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(static_cast<int>(row->ID));
    // Without a species row there is no name to draw, so the widget keeps its previous content and
    // state.
    if (!species) {
        return;
    }
    petEvoCfg = row;
    widgetType = type;
    petNameLabel->SetText(Format("[{0}]{1}[-]", ColourOf(type), species->Name));
    // Measured after SetText, since the width follows the name just printed. The arrow's width is
    // set in the same way, so each cell is as wide as its content.
    uiSprite->SetWidth(petNameLabel->PrintedSize().x);
    // Arrow switches the button off and the arrow on, so a widget that served as an arrow has to
    // be switched back here.
    Bind<Button>()->SetInteractable(true);
    arrowSprite->SetActive(false);
    SetName(std::to_string(column));
    SetVisible(true);
}

void EvolvedWidget::Arrow(std::uint32_t column) {
    // Drops the species row and name of an earlier use; with petEvoCfg null, OnClick has nothing
    // to select.
    Clear();
    const Handle<Sprite> arrow = arrowSprite->Get<Sprite>();
    uiSprite->SetWidth(static_cast<float>(arrow->Width()));
    Bind<Button>()->SetInteractable(false);
    arrowSprite->SetActive(true);
    SetName(std::to_string(column));
    SetVisible(true);
}

void EvolvedWidget::OnClick() {
    if (!petEvoCfg) {
        return;
    }
    // The page is looked up at each click rather than held, and the click is dropped when there is
    // none.
    if (const Ref<PetEvolvedInfoModule> page =
            PetNewUI::Instance().GetPetUIInfoModule<PetEvolvedInfoModule>()) {
        page->SelectEvolutionInfo(petEvoCfg);
    }
}

EvolvedBaseContainer::EvolvedBaseContainer(Handle<Node> node) : UIView(std::move(node)) {
    previewWidget = MakeRef<ModelPreviewWidget>(Bind<TextureWidget>("PetTexture"));
}

void EvolvedBaseContainer::Refresh(std::uint32_t species, std::uint32_t sex, bool isShiny) {
    // Only the latest choice may draw: two refreshes in one frame would otherwise leave two tasks
    // waiting, both writing to the same preview.
    showTask.Stop();
    showTask = CoDelegator::Coroutine(ShowLater(species, sex, isShiny), this);
}

// The arguments are taken by value because the body goes on after Refresh has returned.
Task EvolvedBaseContainer::ShowLater(std::uint32_t species, std::uint32_t sex, bool isShiny) {
    co_await NextFrame();
    previewWidget->Clear();
    // The window or the page may have closed during the wait, so both are checked only now. By
    // then the old model is already cleared, and an early return leaves the preview empty.
    const Ref<PetEvolvedInfoModule> page = PetNewUI::Instance().GetPetUIInfoModule<PetEvolvedInfoModule>();
    if (!PetNewUI::Instance().IsVisible() || !page || !page->IsVisible()) {
        co_return;
    }
    const auto info =
        MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_Pet, species, sex, isShiny ? 1U : 0U, 0U);
    info->maxSize = kMaxModelTextureSize;
    previewWidget->Refresh(info, kModelScale);
}

void EvolvedBaseContainer::SetVisible(bool visible) {
    parentGO->SetActive(visible);
    if (visible) {
        previewWidget->OnPreOpen();
    } else {
        // Hiding also stops a waiting task, so a model asked for just before does not turn up in
        // the hidden preview.
        Clear();
    }
}

void EvolvedBaseContainer::OnPreOpen() {
    previewWidget->OnPreOpen();
}

void EvolvedBaseContainer::OnPreClose() {
    previewWidget->OnPreClose();
    Clear();
}

void EvolvedBaseContainer::Clear() {
    showTask.Stop();
    previewWidget->Clear();
}

EvolvedChangeInfoContainer::EvolvedChangeInfoContainer(Handle<Node> node) : UIView(std::move(node)) {
    fromPetLabel = Bind<Label>("FromPetLabel");
    toPetLabel = Bind<Label>("ToPetLabel");
    // Rows are added in the order of kPetValueTypes, while their node names carry the enum's
    // number. Refresh walks the same array and finds each row by its place in it.
    for (const ePetValueType stat : kPetValueTypes) {
        const std::string row = Format("AttrContainer/AttrTitleLabel{0}", static_cast<int>(stat));
        evolvedAttrDict.push_back(
            {Bind<Label>(row + "/FromLabel"), Bind<Label>(row + "/ToLabel"), Bind<Label>(row + "/AddLabel")});
    }
}

void EvolvedChangeInfoContainer::Refresh(const Ref<MSG::MsgPetInfo>& pet, const PetEvolutionConfig& row) {
    const Ref<PetConfig> from = PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId));
    const Ref<PetConfig> to = PetConfigMgr::Instance().GetConfig(static_cast<int>(row.ID));
    // Both species are needed for the comparison; if either is missing, no label is touched.
    if (!from || !to) {
        return;
    }
    fromPetLabel->SetText(from->Name);
    toPetLabel->SetText(to->Name);
    for (int index = 0; const ePetValueType stat : kPetValueTypes) {
        const std::uint32_t before = from->GetPetValue(stat, ePetType::ePT_Normal);
        const std::uint32_t after = to->GetPetValue(stat, ePetType::ePT_Normal);
        const EvolvedChangeAttr& labels = evolvedAttrDict[index++];
        labels.fromLabel->SetText(std::to_string(before));
        labels.toLabel->SetText(std::to_string(after));
        if (after == before) {
            labels.addLabel->SetText({});
        } else if (after < before) {
            labels.addLabel->SetText(Format("[DC3B2C]-{0}[-]", before - after));
        } else {
            labels.addLabel->SetText(Format("[3C9422]+{0}[-]", after - before));
        }
    }
}

EvolvedItemWidget::EvolvedItemWidget(Handle<Node> node) : UIView(std::move(node)) {
    itemSprite = Bind<Sprite>("ItemSprite");
    numberLabel = Bind<Label>("NumberLabel");
    OnClick({}, [this] {
        // Holds the item shown last, and is null before the first refresh and after Clear, when a
        // click does nothing.
        if (itemCfg) {
            GainApproachUI::Instance().Show(itemCfg);
        }
    });
}

void EvolvedItemWidget::Refresh(std::uint32_t itemId, std::uint32_t needNumber) {
    itemCfg = ItemConfigMgr::Instance().GetConfig(itemId);
    if (!itemCfg) {
        return;
    }
    UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(itemSprite, itemCfg->AtlasId);
    // With 3 held and 5 needed the label reads 3/5.
    numberLabel->SetText(needNumber == 0
                             ? std::string()
                             : Format("{0}/{1}", ItemMgr::Instance().GetItemNumber(itemId), needNumber));
}

void EvolvedItemWidget::SetLocalPosition(Vec3 position) {
    parentGO->SetLocalPosition(position);
}

void EvolvedItemWidget::Clear() {
    itemSprite->SetAtlas(nullptr);
    numberLabel->SetText({});
    itemCfg = nullptr;
}

EvolvedMaterialContainer::EvolvedMaterialContainer(Handle<Node> node) : UIView(std::move(node)) {
    for (const auto& [type, path] : kTitles) {
        evolvedConTitleDict.Set(type, BindNode(path));
    }
    needLvLabel = Bind<Label>("LvTitleLabel/LvLabel");
    friendshipLabel = Bind<Label>("FriendShipLabel/ValueLabel");
    dayTimeLabel = Bind<Label>("DayTimeLabel/TimeLabel");
    learnSkillLabel = Bind<Label>("LearnSkillLabel/SkillNameLabel");
    levelUpEvolutionLabel = Bind<Label>("LevelUpEvolutionTip");
    // Node names count from 1 but the list from 0, so ItemButton1 is needItemWidgetList[0].
    for (int number = 1; number <= kItemCount; ++number) {
        needItemWidgetList.push_back(
            MakeRef<EvolvedItemWidget>(BindNode(Format("ItemContainer/Grid/ItemButton{0}", number))));
    }
    evolutionButton = BindNode("EvolutionButton");
}

void EvolvedMaterialContainer::Refresh(const Ref<PetEvolutionConfig>& row) {
    if (!row) {
        return;
    }
    // Everything optional is hidden first, and the conditions below switch on only what the row
    // asks for. Without this, titles and slots of the previously chosen species would stay on
    // view.
    for (const auto& [type, title] : evolvedConTitleDict) {
        title->SetActive(false);
    }
    for (const Ref<EvolvedItemWidget>& slot : needItemWidgetList) {
        slot->SetVisible(false);
    }
    evolutionButton->SetActive(false);
    levelUpEvolutionLabel->GetNode()->SetActive(row->EvolvedType == ePetEvolveType::ePT_LevelUp);
    if (row->NeedLv != 0) {
        evolvedConTitleDict.Get(ePECTT_Level)->SetActive(true);
        needLvLabel->SetText(std::to_string(row->NeedLv));
    }
    if (row->MinimumHappiness > 0) {
        friendshipLabel->SetText(std::to_string(row->MinimumHappiness));
        evolvedConTitleDict.Get(ePECTT_FriendShip)->SetActive(true);
    }
    if (row->DayTime != kNoHour) {
        evolvedConTitleDict.Get(ePECTT_DayTime)->SetActive(true);
        // Only the start of the text is compared, so whatever follows the hour is ignored. The
        // tests cannot both match, as one wants a leading 6 and the other a leading 1.
        if (row->DayTime.starts_with("6")) {
            dayTimeLabel->SetText(MsgCfgTool::GetMessage("PetEvolution_DayTime1"));
        } else if (row->DayTime.starts_with("18")) {
            dayTimeLabel->SetText(MsgCfgTool::GetMessage("PetEvolution_DayTime2"));
        }
    }
    if (row->LearnSkill > 0) {
        evolvedConTitleDict.Get(ePECTT_LeanSkill)->SetActive(true);
        const Ref<SkillConfig> skill = SkillConfigMgr::Instance().GetConfig(row->LearnSkill);
        if (!skill) {
            return;
        }
        learnSkillLabel->SetText(skill->Name);
    }
    if (row->CarryItem > 0) {
        evolvedConTitleDict.Get(ePECTT_CarryItem)->SetActive(true);
        needItemWidgetList[0]->Refresh(static_cast<std::uint32_t>(row->CarryItem), 0);
    }
    if (row->EvolvedType == ePetEvolveType::ePT_UseItem) {
        evolvedConTitleDict.Get(ePECTT_Material)->SetActive(true);
        evolutionButton->SetActive(true);
        ShowMaterials(*row);
    }
    if (row->EvolvedType == ePetEvolveType::ePT_LevelUp) {
        // The level in the tip comes from the row of the species evolved from, not from the chosen
        // row. With no such row the tip is blank.
        const Ref<PetEvolutionConfig> from =
            PetEvolutionConfigMgr::Instance().GetConfig(row->FromSpecies, false);
        levelUpEvolutionLabel->SetText(
            from ? MsgCfgTool::GetMsgCfgFormat("EvolvedMaterialContainer_0", from->NeedLv) : std::string());
    }
}

void EvolvedMaterialContainer::ShowMaterials(const PetEvolutionConfig& row) {
    // The slots go no further than there are, and a count missing from a short list shows as 0.
    const int count = std::min(static_cast<int>(row.ItemId.Count()), kItemCount);
    // An item id of 0 ends the list early: with ids 11, 12, 0, 14 only the first two slots are
    // filled and shown, and the last is never reached.
    for (int index = 0; index < count && row.ItemId[index] != 0; ++index) {
        const std::uint32_t need = row.ItemNumber.HasIndex(index) ? row.ItemNumber[index] : 0;
        needItemWidgetList[index]->Refresh(row.ItemId[index], need);
        needItemWidgetList[index]->SetVisible(true);
    }
    // Centred on the whole list, shown or not.
    const auto listed = static_cast<float>(row.ItemId.Count());
    for (int index = 0; index < count; ++index) {
        // Neighbours stand kItemPitch apart, with their middle at x = 0. Three listed items start
        // at 80 - 240 = -160 and go on to 0 and 160; two stand at -80 and 80.
        const float x = kItemPitch / 2 - kItemPitch / 2 * listed + kItemPitch * static_cast<float>(index);
        needItemWidgetList[index]->SetLocalPosition({x, 0, 0});
    }
}

}  // namespace wm
