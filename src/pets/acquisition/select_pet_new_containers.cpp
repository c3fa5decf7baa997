/*
 * Fills the window that presents one starter: its model and confirm button on the left, its texts,
 * types, evolution forms and stats on the right. A species enters through Refresh, and the right
 * container hands it on to its two nested containers; Clear takes the same path. Opening and
 * closing reach only the model preview widgets. The choice leaves through the confirm button as a
 * request to the server, whose reply SelectPetMgr handles.
 */
#include "pets/acquisition/select_pet_new_containers.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "net/net_mgr.h"
#include "pets/acquisition/select_pet_new_ui.h"
#include "pets/pet_enums.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_evolution_config.h"
#include "protocol/pets/pet_collection.pb.h"
#include "world/preview/ability_plane_preview.h"
#include "world/preview/model_preview_mgr.h"
#include "world/preview/model_preview_widget.h"

namespace wm {
namespace {

constexpr float kModelScale = 1.8F;
constexpr float kFormScale = 1.4F;
constexpr std::uint32_t kFormTextureSize = 250;
// Stands in for a required level of 0, so that a form is not labelled Lv.0.
constexpr std::uint32_t kLowestShownLevel = 1;
constexpr std::uint32_t kRadarTextureSize = 512;
constexpr std::uint32_t kRadarPreviewScale = 310;
constexpr float kRadarMeshScale = 274;
constexpr Color kRadarColor{1, 0.9686F, 0.1843F, 0.902F};
constexpr int kTwoTypes = 2;

// Around the radar, as its axes run.
constexpr ePetValueType kRadarOrder[] = {ePetValueType::ePVT_Hp,           ePetValueType::ePVT_SpeficDefense,
                                         ePetValueType::ePVT_SpeficAttack, ePetValueType::ePVT_Speed,
                                         ePetValueType::ePVT_Defense,      ePetValueType::ePVT_Attack};

// The stat nodes of the layout, and what each shows.
constexpr struct {
    // Looked up from the attribute container's own node, so a renamed layout node must be renamed
    // here too.
    const char* path;
    ePetValueType stat;
} kStatNodes[] = {{"AttrValueSprite/Life", ePetValueType::ePVT_Hp},
                  {"AttrValueSprite/Attack", ePetValueType::ePVT_Attack},
                  {"AttrValueSprite/Defense", ePetValueType::ePVT_Defense},
                  {"AttrValueSprite/Speed", ePetValueType::ePVT_Speed},
                  {"AttrValueSprite/SpecialAtt", ePetValueType::ePVT_SpeficAttack},
                  {"AttrValueSprite/SpecialDef", ePetValueType::ePVT_SpeficDefense}};

// Makes a new description at each call, so a caller can change it, as the forms do with maxSize,
// without touching another preview.
Ref<CreateModelPreviewInfo> MalePreview(std::uint32_t species) {
    return MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_Pet, species,
                                           static_cast<std::uint32_t>(ePetSexType::ePST_Male), 0U, 0U);
}

std::uint32_t BaseValue(const PetConfig& species, ePetValueType stat) {
    return species.GetPetValue(stat, ePetType::ePT_Normal);
}

}  // namespace

SelectPetNewLeftContainer::SelectPetNewLeftContainer(Handle<Node> node) : UIView(std::move(node)) {
    previewWidget = MakeRef<ModelPreviewWidget>(Bind<TextureWidget>("PetTexture"));
    OnClick("ConfirmButton", [this] { OnConfirm(); });
}

// Keeps the species as well as showing it, because OnConfirm sends whatever was refreshed last.
void SelectPetNewLeftContainer::Refresh(const Ref<PetConfig>& species) {
    petConfig = species;
    previewWidget->Refresh(MalePreview(static_cast<std::uint32_t>(species->ID)), kModelScale);
}

// Only the model is cleared; petConfig stays until the next Refresh.
void SelectPetNewLeftContainer::Clear() {
    previewWidget->Clear();
}

void SelectPetNewLeftContainer::OnPreOpen() {
    previewWidget->OnPreOpen();
}

void SelectPetNewLeftContainer::OnPreClose() {
    previewWidget->OnPreClose();
}

void SelectPetNewLeftContainer::OnConfirm() {
    // Null until the first Refresh, when there is nothing to choose yet.
    if (!petConfig) {
        return;
    }
    MSG::MsgPetTeamSelectStartPetReq request;
    request.petCfgId = static_cast<std::uint32_t>(petConfig->ID);
    NetMgr::Instance().SendMsg(MSG_PET_TEAM_SELECT_START_PET_REQ, request);
    // The window closes at once, without waiting for the reply. The stage itself is left only when
    // SelectPetMgr receives that reply.
    SelectPetNewUI::Instance().SetVisible(false);
}

SelectPetNewRightPreviewContainer::SelectPetNewRightPreviewContainer(Handle<Node> node)
    : UIView(std::move(node)) {
    for (int i = 0; i < kForms; ++i) {
        // The layout numbers its nodes from 1 and the arrays count from 0: slot 0 binds
        // PetTexture1, LevelLabel1 and NameLabel1.
        const int shown = i + 1;
        previewWidgets[i] =
            MakeRef<ModelPreviewWidget>(Bind<TextureWidget>(Format("ModelContainer/PetTexture{0}", shown)));
        levelLabels[i] = Bind<Label>(Format("ModelContainer/LevelLabel{0}", shown));
        nameLabels[i] = Bind<Label>(Format("ModelContainer/NameLabel{0}", shown));
    }
}

void SelectPetNewRightPreviewContainer::Refresh(const Ref<PetConfig>& species) {
    const List<Ref<PetEvolutionConfig>> chain =
        PetEvolutionConfigMgr::Instance().GetChainPetEvoCfgListByPetCfgId(
            static_cast<std::uint32_t>(species->ID));
    // Keeps the loop inside both the chain and the slots: a chain of two fills two slots, and
    // forms beyond kForms are not shown.
    const int shown = std::min(chain.Count(), kForms);
    for (int i = 0; i < shown; ++i) {
        const Ref<PetEvolutionConfig>& form = chain[i];
        const Ref<CreateModelPreviewInfo> preview = MalePreview(form->ID);
        preview->maxSize = kFormTextureSize;
        previewWidgets[i]->Refresh(preview, kFormScale);
        // A NeedLv of 0 reads Lv.1, and 16 reads Lv.16.
        levelLabels[i]->SetText(Format("Lv.{0}", std::max(form->NeedLv, kLowestShownLevel)));
        const Ref<PetConfig> formSpecies = PetConfigMgr::Instance().GetConfig(static_cast<int>(form->ID));
        // A form that the species table lacks keeps its model and level but gets an empty name.
        nameLabels[i]->SetText(formSpecies ? formSpecies->Name : std::string());
    }
    for (const char* themed : {"TitleContainer", "BgContainer", "ArrowContainer"}) {
        // The colours follow the chosen species, not the single forms, so the whole panel has one
        // theme.
        SelectPetNewUI::SetColorByPetTheme(BindNode(themed), species->ID);
    }
}

void SelectPetNewRightPreviewContainer::Clear() {
    for (int i = 0; i < kForms; ++i) {
        previewWidgets[i]->Clear();
        levelLabels[i]->SetText({});
        nameLabels[i]->SetText({});
    }
}

void SelectPetNewRightPreviewContainer::OnPreOpen() {
    for (const Ref<ModelPreviewWidget>& widget : previewWidgets) {
        widget->OnPreOpen();
    }
}

void SelectPetNewRightPreviewContainer::OnPreClose() {
    for (const Ref<ModelPreviewWidget>& widget : previewWidgets) {
        widget->OnPreClose();
    }
}

SelectPetNewRightAttrContainer::SelectPetNewRightAttrContainer(Handle<Node> node) : UIView(std::move(node)) {
    abilityTexture = Bind<TextureWidget>("AttrValueSprite/AbilityTexture");
    for (const auto& entry : kStatNodes) {
        const Handle<Node> statNode = parentGO->Find(entry.path);
        statNodes.push_back(statNode);
        // A missing node still adds a null label. The lists must stay in step with kStatNodes, as
        // Refresh uses one index for all three.
        valueLabels.push_back(statNode ? statNode->Get<Label>("Value") : nullptr);
    }
}

void SelectPetNewRightAttrContainer::Refresh(const Ref<PetConfig>& species) {
    // Closes the radar of the previous species before another is requested; otherwise its
    // reference would be overwritten while it is still open.
    Clear();
    const Ref<AbilityPlanePreview> radar =
        AbilityPlanePreview::GetAbilityPlanePreview(abilityTexture, kRadarTextureSize, kRadarPreviewScale);
    radarPreview = radar;
    // Without a radar or its mesh the chart is skipped, but the stat numbers below are still
    // filled in.
    if (radar && radar->GetAbilityEffect()) {
        const Handle<UIAbilityEffect> mesh = radar->GetAbilityEffect();
        mesh->Scale = kRadarMeshScale;
        mesh->SetColor(kRadarColor);
        // Emptied first, so that the mesh holds exactly one value for each axis, in the order of
        // kRadarOrder.
        mesh->abilityList.clear();
        for (const ePetValueType stat : kRadarOrder) {
            // Turns the stat into a share of the full radius: kRadarFullValue itself gives 1 and
            // half of it gives 0.5. The value is not capped here.
            mesh->abilityList.push_back(static_cast<float>(BaseValue(*species, stat)) / kRadarFullValue);
        }
    }
    for (std::size_t i = 0; i < std::size(kStatNodes); ++i) {
        if (valueLabels[static_cast<int>(i)]) {
            valueLabels[static_cast<int>(i)]->SetText(
                std::to_string(BaseValue(*species, kStatNodes[i].stat)));
        }
        SelectPetNewUI::SetColorByPetTheme(statNodes[static_cast<int>(i)], species->ID);
    }
}

// Closing needs the reference, so it is dropped only afterwards. Refresh calls this too, which
// makes it the one place where the radar ends.
void SelectPetNewRightAttrContainer::Clear() {
    ModelPreviewMgr::Instance().Close(radarPreview);
    radarPreview = nullptr;
}

SelectPetNewRightContainer::SelectPetNewRightContainer(Handle<Node> node) : UIView(std::move(node)) {
    whiteSprite = BindNode("WhiteSprite");
    nameLabel = Bind<Label>("WhiteSprite/PetNameLabel");
    titleContainer = BindNode("DescContainer/TitleContainer");
    descLabel = Bind<Label>("DescContainer/DescLabel");
    // Badges and labels are paired by index: entry 0 of both arrays belongs to AttrSprite1, and
    // ShowTypes depends on that.
    attrSprites = {Bind<Sprite>("AttrSprite1"), Bind<Sprite>("AttrSprite2")};
    attrLabels = {Bind<Label>("AttrSprite1/AttrLabel"), Bind<Label>("AttrSprite2/AttrLabel")};
    bgContainer = BindNode("BgContainer");
    previewContainer = MakeRef<SelectPetNewRightPreviewContainer>(BindNode("PreviewContainer"));
    attrContainer = MakeRef<SelectPetNewRightAttrContainer>(BindNode("AttrContainer"));
}

void SelectPetNewRightContainer::Refresh(const Ref<PetConfig>& species) {
    nameLabel->SetText(species->Name);
    descLabel->SetText(species->PetDexIntro);
    // The badges and labels are passed in, so ShowTypes works on any pair that is laid out alike.
    ShowTypes(*species, attrSprites, attrLabels);
    for (const Handle<Node>& themed : {whiteSprite, bgContainer, titleContainer}) {
        SelectPetNewUI::SetColorByPetTheme(themed, species->ID);
    }
    previewContainer->Refresh(species);
    attrContainer->Refresh(species);
}

void SelectPetNewRightContainer::Clear() {
    previewContainer->Clear();
    attrContainer->Clear();
}

// Only the form previews are told. The radar is requested by Refresh and closed by Clear, so it
// needs no step here.
void SelectPetNewRightContainer::OnPreOpen() {
    previewContainer->OnPreOpen();
}

void SelectPetNewRightContainer::OnPreClose() {
    previewContainer->OnPreClose();
}

// Shows the types in reverse order: with types {A, B}, the first badge shows B and the second A.
// With a single type, the first badge shows it and the second is hidden.
void SelectPetNewRightContainer::ShowTypes(const PetConfig& species,
                                           const std::array<Handle<Sprite>, 2>& badges,
                                           const std::array<Handle<Label>, 2>& labels) {
    const List<ePetAttributeType>& types = species.Type;
    // Leaves before types[0] is read, which an empty list does not have.
    if (types.empty()) {
        badges[0]->GetNode()->SetActive(false);
        badges[1]->GetNode()->SetActive(false);
        return;
    }
    const bool twoTypes = types.Count() == kTwoTypes;
    const auto show = [&](int badge, ePetAttributeType type) {
        PetTool::SetAttrSprite(badges[badge], static_cast<int>(type));
        PetTool::SetAttrLabel(labels[badge], static_cast<int>(type));
        // Switched on again each time, because an earlier species with fewer types may have hidden
        // this badge.
        badges[badge]->GetNode()->SetActive(true);
    };
    show(0, twoTypes ? types[1] : types[0]);
    if (twoTypes) {
        show(1, types[0]);
    } else {
        badges[1]->GetNode()->SetActive(false);
    }
}

}  // namespace wm
