/*
 * Shows one species in the left half of the dex: texts, types, model, other forms and the places
 * it lives. Refresh is the centre: it stores the species, reads the player's record, and derives
 * the form lists and map places that the buttons then depend on. Most buttons do not change this
 * view themselves but call PetDexInfoUI::ShowUI with another species, which comes back through
 * Refresh and keeps the list on the right in step. The shiny switch is the exception and only
 * redraws the model.
 */
#include "pets/dex/pet_dex_left_container.h"

#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "pets/dex/pet_all_dex_info_ui.h"
#include "pets/dex/pet_dex_config_mgr.h"
#include "pets/dex/pet_dex_info_ui.h"
#include "pets/dex/pet_dex_mgr.h"
#include "pets/pet_tool.h"
#include "pets/species/pet_info_ui.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/dex.pb.h"
#include "ui/boxes/hints_ui.h"
#include "world/areas/area_config.h"
#include "world/map/world_map_config.h"
#include "world/map/world_map_ui.h"
#include "world/preview/model_preview_widget.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

using Species = Ref<PetConfig>;

constexpr float kModelScale = 1.2F;
constexpr float kSpringStrength = 50;
constexpr int kTwoTypes = 2;
constexpr Color kSilhouette = Color::FromBytes(0, 0, 0);
constexpr Color kInColour = Color::FromBytes(255, 255, 255);
constexpr const char* kVariantButtons[] = {"MegaXButton", "MegaYButton", "MegaButton", "SirathButton"};

std::string ButtonPath(std::string_view button) {
    return Format("ButtonContainer/{0}", button);
}

}  // namespace

void PetDexPetFormOptionButton::Init(Handle<Node> node) {
    ListCell::Init(node);
    OnClick("", [this] {
        // ShowUI rebuilds the option grid that holds this very button, so the call goes through a
        // coroutine and carries its own copy of the species instead of reading petCfg later.
        const Species form = petCfg;
        CoDelegator::Coroutine({this, [form] { PetDexInfoUI::Instance().ShowUI(form, false); }});
    });
}

void PetDexPetFormOptionButton::Refresh(const Species& species) {
    petCfg = species;
    Bind<Label>("Text")->SetText(species->Name);
}

PetDexPetFormContainer::PetDexPetFormContainer(Handle<Node> node) : UIView(std::move(node)) {
    optionGrid = MakeRef<UIGridTemplate<int, PetDexPetFormOptionButton>>(
        Bind<Grid>("OptionsScrollView/Grid"), BindNode("OptionsScrollView/OptionButton"));
    OnClick("DropdownButton", [this] { Toggle(); });
}

void PetDexPetFormContainer::Refresh(const Species& shown, const List<Species>& forms) {
    // Picking a form refreshes this view, so folding the list here also closes the dropdown after
    // a choice.
    ShowOptions(false);
    Bind<Label>("DropdownButton/Text")->SetText(shown->Name);
    optionGrid->RemoveAll();
    for (int place = 0; place < forms.Count(); ++place) {
        const auto option = optionGrid->Add(place, MakeRef<PetDexPetFormOptionButton>());
        option->SetOrder(place);
        option->Refresh(forms[place]);
    }
    optionGrid->RePositionNow();
}

// The up arrow goes with an open list and the down arrow with a folded one.
void PetDexPetFormContainer::ShowOptions(bool shown) {
    ShowIfPresent("OptionsScrollView", shown);
    ShowIfPresent("OptionsBgSprite", shown);
    ShowIfPresent("DropdownButton/UpArrow", shown);
    ShowIfPresent("DropdownButton/DownArrow", !shown);
}

void PetDexPetFormContainer::Toggle() {
    // The open state is read from the scene node itself, so no separate flag can drift away from
    // what is on screen.
    ShowOptions(!parentGO->Find("OptionsScrollView")->ActiveSelf());
    optionGrid->SpringBeginDefault(kSpringStrength);
}

PetDexLeftContainer::PetDexLeftContainer(Handle<Node> node) : UIView(std::move(node)) {
    previewWidget = MakeRef<ModelPreviewWidget>(Bind<TextureWidget>("PetContainer/PetTexture"));
    formContainer = MakeRef<PetDexPetFormContainer>(BindNode("PetForm"));
    OnClick(ButtonPath("AllPetDexButton"), [this] { PetAllDexInfoUI::Instance().ShowUI(petCfg); });
    OnClick(ButtonPath("AreaButton"), [this] { ShowOnMap(); });
    OnClick(ButtonPath("PetInfoButton"), [this] { ShowSpeciesInfo(); });
    OnClick("PetContainer/UpButton", [this] { ShowStep(-1); });
    OnClick("PetContainer/DownButton", [this] { ShowStep(1); });
    // The X button and the single Mega button both take the first mega form, and the Y button
    // takes the second. The last argument is the hint shown when that form does not exist.
    OnClick(ButtonPath("MegaXButton"),
            [this] { ShowVariant("MegaXButton", megaPetCfgList, 0, "PetDexLeftContainer_0"); });
    OnClick(ButtonPath("MegaYButton"),
            [this] { ShowVariant("MegaYButton", megaPetCfgList, 1, "PetDexLeftContainer_0"); });
    OnClick(ButtonPath("MegaButton"),
            [this] { ShowVariant("MegaButton", megaPetCfgList, 0, "PetDexLeftContainer_0"); });
    OnClick(ButtonPath("SirathButton"),
            [this] { ShowVariant("SirathButton", sirethPetCfgList, 0, "PetDexLeftContainer_3"); });
    OnClick(ButtonPath("FlashLightButton"), [this] {
        // The model is rebuilt because the shiny look is chosen when its preview info is created.
        isShowFlash = !isShowFlash;
        SetSelected("FlashLightButton", isShowFlash);
        RefreshModel();
    });
}

void PetDexLeftContainer::Refresh(const Species& species, bool) {
    if (!species) {
        return;
    }
    petCfg = species;
    // The flag of the catch result does not bring them back either: the list is the way through the dex.
    ShowIfPresent("PetContainer/UpButton", false);
    ShowIfPresent("PetContainer/DownButton", false);
    // Each newly shown species starts in its normal look, whatever was switched on for the one
    // before.
    isShowFlash = false;
    SetSelected("FlashLightButton", false);
    // A number missing from the dex gives -1, which is raised to 0 to keep a usable index. Forms
    // sharing a number get the same index, that of their first row.
    petDexIndex = std::max(PetDexConfigMgr::Instance().GetIndexByPetDex(species->PetDex), 0);
    Bind<Label>("PetInfoContainer/PetDexNumberLabel")->SetText(Format("{0:D3}", species->PetDex));
    const Ref<MSG::MsgPetDexInfo> record =
        PetDexMgr::Instance().GetPetDexInfo(static_cast<std::uint32_t>(species->ID));
    // Any record means met, and its flag means caught. A species met but not caught therefore
    // shows its model in colour while its texts stay "?".
    isMeet = static_cast<bool>(record);
    isCatch = record && record->isCatched;
    if (isCatch) {
        ShowKnown();
    } else {
        ShowUnknown();
    }
    // The tint depends on isMeet, so the model is drawn after the record has been read.
    RefreshModel();
    const PetDexConfigMgr& dex = PetDexConfigMgr::Instance();
    const auto id = static_cast<std::uint32_t>(species->ID);
    basePetCfg = dex.GetBasePetCfgBySuperPetId(id);
    megaPetCfgList = dex.GetMagePetCfgByPetId(id);
    sirethPetCfgList = dex.GetSirethPetCfgByPetId(id);
    const Ref<List<Species>> forms = dex.GetSameDexPetListByPetCfgId(id);
    // The list is null when no other row shares the dex number, and the dropdown is then hidden.
    formContainer->SetVisible(static_cast<bool>(forms));
    if (forms) {
        formContainer->Refresh(species, *forms);
    }
    // This has to run before RefreshButtons, which shows the area button only if a place was
    // found.
    FindPlaces();
    RefreshButtons();
}

void PetDexLeftContainer::OnPreOpen() {
    previewWidget->OnPreOpen();
    // ShowUI refreshes this view before the window becomes visible, so the model is built again as
    // the preview opens.
    RefreshModel();
}

void PetDexLeftContainer::OnPreClose() {
    previewWidget->OnPreClose();
    isShowFlash = false;
}

void PetDexLeftContainer::ShowKnown() {
    Bind<Label>("PetInfoContainer/PetDescLabel")->SetText(petCfg->PetDexIntro);
    Bind<Label>("PetInfoContainer/PetNameLabel")->SetText(petCfg->Name);
    Bind<Label>("PetInfoContainer/PetTypeLabel")->SetText(petCfg->VKType);
    // Takes away the placeholder that ShowUnknown puts in place of the type badges.
    ShowIfPresent("PetInfoContainer/PetAttr/ContentLabel", false);
    ShowTypes();
    Bind<Label>("PetInfoContainer/PetHeightLabel")->SetText(Format("{0}m", petCfg->Height));
    Bind<Label>("PetInfoContainer/PetWeightLabel")->SetText(PetTool::GetWeightText(petCfg->Weight));
}

void PetDexLeftContainer::ShowUnknown() {
    // Every text that ShowKnown fills is overwritten here, so nothing of a caught species lingers
    // when an uncaught one follows.
    for (const char* label :
         {"PetDescLabel", "PetNameLabel", "PetTypeLabel", "PetHeightLabel", "PetWeightLabel"}) {
        Bind<Label>(Format("PetInfoContainer/{0}", label))->SetText("?");
    }
    ShowIfPresent("PetInfoContainer/PetAttr/AttrSprite1", false);
    ShowIfPresent("PetInfoContainer/PetAttr/AttrSprite2", false);
    ShowIfPresent("PetInfoContainer/PetAttr/ContentLabel", true);
}

// With two types, the second comes first.
void PetDexLeftContainer::ShowTypes() {
    const List<ePetAttributeType>& types = petCfg->Type;
    const bool isTwoTypes = types.Count() == kTwoTypes;
    ShowIfPresent("PetInfoContainer/PetAttr/AttrSprite1", !types.empty());
    ShowIfPresent("PetInfoContainer/PetAttr/AttrSprite2", isTwoTypes);
    for (int slot = 0; slot < std::min(types.Count(), kTwoTypes); ++slot) {
        // For types {A, B}, slot 0 reads index 1 and shows B, and slot 1 reads index 0 and shows
        // A. A single type stays in slot 0.
        const int type = static_cast<int>(isTwoTypes ? types[1 - slot] : types[slot]);
        const std::string path = Format("PetInfoContainer/PetAttr/AttrSprite{0}", slot + 1);
        PetTool::SetAttrSprite(Bind<Sprite>(path), type);
        Bind<Label>(path + "/AttrLabel")->SetText(MsgCfgTool::GetAttributeTypeName(type));
    }
}

// The hunting grounds are no place to send the player looking.
void PetDexLeftContainer::FindPlaces() {
    // Both results are members that outlive a species, so they are emptied before the new search.
    petAreaConfig = nullptr;
    worldMapIdList.clear();
    const List<std::uint32_t> scenes =
        PetAreaPetConfigMgr::GetSceneIdListByPetId(static_cast<std::uint32_t>(petCfg->ID));
    for (const std::uint32_t sceneId : scenes) {
        const Ref<SceneConfig> scene = SceneConfigMgr::Instance().GetConfig(static_cast<int>(sceneId));
        // The first scene that qualifies supplies the area; later scenes can still add their maps
        // to the list.
        if (!petAreaConfig && scene && sceneId != SceneConfig::kHuntingSceneId &&
            !scene->PetAreaCfgMgr.config.empty()) {
            petAreaConfig = scene->PetAreaCfgMgr.config.Values().front();
        }
        const std::uint32_t mapId = WorldMapConfigMgr::Instance().GetIDBySceneId(sceneId);
        // An id of 0 is not listed, and two scenes on the same map add it once.
        if (mapId != 0 && mapId != SceneConfig::kHuntingSceneId && !worldMapIdList.Contains(mapId)) {
            worldMapIdList.push_back(mapId);
        }
    }
}

void PetDexLeftContainer::RefreshButtons() {
    ShowIfPresent(ButtonPath("PetInfoButton"), isCatch);
    // The area button needs both a catch and an area, so map ids alone do not bring it up.
    ShowIfPresent(ButtonPath("AreaButton"), isCatch && petAreaConfig);
    for (const char* button : kVariantButtons) {
        // The branches below only ever show variant buttons, so those left from the last species
        // must be hidden first.
        ShowIfPresent(ButtonPath(button), false);
    }
    const int megaForms = megaPetCfgList ? megaPetCfgList->Count() : 0;
    if (petCfg->IsMega) {
        ShowIfPresent(ButtonPath("MegaButton"), true);
        // The selected state is more than a look: ShowVariant reads it to know that a press should
        // lead back to the base species.
        SetSelected("MegaButton", true);
    } else if (megaForms == 1) {
        ShowIfPresent(ButtonPath("MegaButton"), true);
        SetSelected("MegaButton", false);
    } else if (megaForms == kTwoTypes) {
        // Two mega forms get one button each, X for index 0 and Y for index 1. With none, or more
        // than two, no mega button appears.
        for (const char* button : {"MegaXButton", "MegaYButton"}) {
            ShowIfPresent(ButtonPath(button), true);
            SetSelected(button, false);
        }
    }
    ShowIfPresent(ButtonPath("FlashLightButton"), true);
    SetSelected("FlashLightButton", isShowFlash);
    const bool hasRegionalForm = sirethPetCfgList && !sirethPetCfgList->empty();
    // The button serves both directions: from a species to its regional form, and from that form
    // back to its base.
    ShowIfPresent(ButtonPath("SirathButton"), petCfg->IsSireth || hasRegionalForm);
    SetSelected("SirathButton", petCfg->IsSireth);
}

// A species never met shows as a silhouette.
void PetDexLeftContainer::RefreshModel() {
    // OnPreOpen can come here before any species was set.
    if (!petCfg) {
        return;
    }
    previewWidget->Clear();
    const auto info = MakeRef<CreateModelPreviewInfo>(
        eModelPreviewType::ePMT_Pet, static_cast<std::uint32_t>(petCfg->ID), 1, isShowFlash ? 1 : 0, 0);
    // The tint is captured by value, so the callback colours the preview it is given without
    // reading this container's later state.
    previewWidget->Refresh(
        info, kModelScale,
        [tint = isMeet ? kInColour : kSilhouette](ModelBasePreview& preview) { preview.SetColor(tint); });
}

void PetDexLeftContainer::ShowVariant(const char* button, const Ref<List<Ref<PetConfig>>>& forms, int index,
                                      const char* hint) {
    const Handle<Node> selected = parentGO->Find(ButtonPath(button) + "/SelectSprite");
    // The sprite set by SetSelected tells that this variant is already on screen. Pressing Mega on
    // a species selects nothing yet and opens the form; pressing it again on the form finds the
    // sprite active and returns to the base.
    if (selected && selected->ActiveSelf() && basePetCfg) {
        return PetDexInfoUI::Instance().ShowUI(basePetCfg, false);
    }
    // The check covers a missing list and one too short for the index, since ids without a row are
    // dropped when the list is built.
    if (forms && forms->HasIndex(index)) {
        return PetDexInfoUI::Instance().ShowUI((*forms)[index], false);
    }
    HintsUI::Instance().ShowByMsgId(hint);
}

void PetDexLeftContainer::ShowStep(int delta) const {
    const List<Species>& order = PetDexConfigMgr::Instance().PetDexOrderList();
    if (order.empty()) {
        return;
    }
    // Steps wrap at both ends: with 10 rows, index 0 and -1 lead to 9, and index 9 and 1 lead to
    // 0. The stored index is not changed here; Refresh sets it again for the new species.
    int index = petDexIndex + delta;
    if (index < 0) {
        index = order.Count() - 1;
    } else if (index >= order.Count()) {
        index = 0;
    }
    PetDexInfoUI::Instance().ShowUI(order[index], false);
}

// In the form on screen, and black for a species not caught.
void PetDexLeftContainer::ShowSpeciesInfo() const {
    const ePetType form = isShowFlash ? ePetType::ePT_Shiny : ePetType::ePT_Normal;
    PetInfoUI::Instance().ShowUI(MakeRef<PetInfoContainerData>(petCfg, form), false, isCatch);
}

void PetDexLeftContainer::ShowOnMap() const {
    // Closing the dex resets only the shiny flag in this container, so the places found earlier
    // are still there to pass to the map.
    PetDexInfoUI::Instance().SetVisible(false);
    WorldMapUI::Instance().ShowUI(true, worldMapIdList, petAreaConfig);
}

void PetDexLeftContainer::SetSelected(const char* button, bool selected) const {
    // The two sprites are set to opposite states, so each button shows one look at a time.
    ShowIfPresent(ButtonPath(button) + "/SelectSprite", selected);
    ShowIfPresent(ButtonPath(button) + "/UnSelectSprite", !selected);
}

}  // namespace wm
