/*
 * Shows one starter on a single page and sends the player's choice to the server. ShowByPetCfgId
 * looks up the table row, fills the model and labels, and stores the id; OnConfirm later sends
 * that stored id and hides the page. The widgets are bound in OnInitUICtrl, so it must run before
 * the rest.
 */
#include "pets/acquisition/select_pet_ui.h"

#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "net/net_mgr.h"
#include "pets/acquisition/select_pet_new_containers.h"
#include "pets/pet_enums.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_collection.pb.h"
#include "world/preview/model_preview_widget.h"

namespace wm {
namespace {

constexpr float kModelScale = 1.2F;
constexpr const char* kInfo = "Container/Container/PetInfoContainer/";

}  // namespace

WM_WINDOW(SelectPetUI);

void SelectPetUI::OnInitUICtrl() {
    nameLabel = Bind<Label>("Container/Container/PetDescContainer/TitleLabel");
    descLabel = Bind<Label>("Container/Container/PetDescContainer/DescLabel");
    previewWidget = MakeRef<ModelPreviewWidget>(Bind<TextureWidget>("Container/Container/PetTexture"));
    const std::string info = kInfo;
    // Sprite and label at the same index belong to one badge, so both arrays must keep the same
    // order for ShowTypes.
    attrSprites = {Bind<Sprite>(info + "AttrSprite/AttrSprite1"),
                   Bind<Sprite>(info + "AttrSprite/AttrSprite2")};
    attrLabels = {Bind<Label>(info + "AttrSprite/AttrSprite1/AttrLabel"),
                  Bind<Label>(info + "AttrSprite/AttrSprite2/AttrLabel")};
    heightLabel = Bind<Label>(info + "HeightSprite/ContentLabel");
    weightLabel = Bind<Label>(info + "WeightSprite/ContentLabel");
    CloseOnClick("Container/NextButton");
    OnClick("ConfirmButton", [this] { OnConfirm(); });
}

void SelectPetUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    previewWidget->OnPreOpen();
}

void SelectPetUI::OnPreClose() {
    BaseUI::OnPreClose();
    previewWidget->OnPreClose();
    previewWidget->Clear();
}

void SelectPetUI::ShowByPetCfgId(int species) {
    SetVisible(true);
    // The old model goes before the lookup, so an id without a row never leaves a model standing.
    previewWidget->Clear();
    const Ref<PetConfig> row = PetConfigMgr::Instance().GetConfig(species);
    if (!row) {
        return;
    }
    const auto preview =
        MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_Pet, static_cast<std::uint32_t>(species),
                                        static_cast<std::uint32_t>(ePetSexType::ePST_Male), 0U, 0U);
    previewWidget->Refresh(preview, kModelScale);
    nameLabel->SetText(row->Name);
    descLabel->SetText(row->PetDexIntro);
    SelectPetNewRightContainer::ShowTypes(*row, attrSprites, attrLabels);
    heightLabel->SetText(Format("{0}m", row->Height));
    weightLabel->SetText(PetTool::GetWeightText(row->Weight));
    // The parameter is the id that was asked for; this field is what OnConfirm sends, and it is
    // set only once a row was found.
    petCfgId = species;
}

void SelectPetUI::OnConfirm() {
    // Zero is the field's starting value, so confirming before a species was shown sends nothing.
    if (petCfgId <= 0) {
        return;
    }
    MSG::MsgPetTeamSelectStartPetReq request;
    request.petCfgId = static_cast<std::uint32_t>(petCfgId);
    NetMgr::Instance().SendMsg(MSG_PET_TEAM_SELECT_START_PET_REQ, request);
    // The page hides right after sending, without waiting for an answer.
    SetVisible(false);
}

}  // namespace wm
