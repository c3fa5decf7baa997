/*
 * Fills a window with one caught pet, its name, level, stats, types and a model, and then decides
 * where the player goes. RefreshUI stores the pet and the battle's result, which the drawing
 * methods and the two buttons read later. Next goes on to the result window when there is a reward
 * and otherwise ends the battle, while OpenDex hands over to the dex. Closing drops both stored
 * messages.
 */
#include "battle/ui/results/fight_catch_pet_ui.h"

#include "battle/fight_mgr.h"
#include "battle/fight_tool.h"
#include "battle/ui/results/fight_result_ui.h"
#include "config/msg_cfg_tool.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "pets/dex/pet_dex_info_ui.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "protocol/battle/fight_finished.pb.h"
#include "ui/common_ui_tool.h"
#include "world/preview/model_preview_widget.h"

namespace wm {
namespace {

constexpr float kModelScale = 1.2F;
constexpr int kTypeSlots = 2;

}  // namespace

WM_WINDOW(FightCatchPetUI);

void FightCatchPetUI::RefreshUI(Ref<MSG::MsgPetInfo> pet, Ref<MSG::FightFinished> finished) {
    // If the window cannot be loaded, the result window takes over at once, so the battle still
    // has a way to end. The preview used below exists only after OnInitUICtrl has run.
    if (!CheckLoadResource()) {
        FightResultUI::Instance().ShowUI(std::move(finished));
        return;
    }
    SetVisible(true);
    // ShowPet is skipped for an unknown species, so an earlier model has to be removed here.
    modelPreview->Clear();
    petInfo = std::move(pet);
    fightFinished = std::move(finished);
    const Ref<PetConfig> species =
        petInfo ? PetConfigMgr::Instance().GetConfig(static_cast<int>(petInfo->petCfgId)) : nullptr;
    ShowIfPresent("Container", static_cast<bool>(species));
    ShowIfPresent("PetNameLabel", static_cast<bool>(species));
    if (species) {
        ShowPet(*species);
        ShowTypes(*species);
    }
}

void FightCatchPetUI::OnInitUICtrl() {
    modelPreview = MakeRef<ModelPreviewWidget>(Bind<TextureWidget>("Container/PetTexture"));
    OnClick("NextButton", [this] { Next(); });
    OnClick("Container/PetInfoContainer/PetDexButton", [this] { OpenDex(); });
}

void FightCatchPetUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    modelPreview->OnPreOpen();
}

void FightCatchPetUI::OnPreClose() {
    BaseUI::OnPreClose();
    modelPreview->OnPreClose();
    // The window object outlives a single showing, so the model and both messages are let go here
    // rather than kept until the next catch.
    modelPreview->Clear();
    petInfo = nullptr;
    fightFinished = nullptr;
}

void FightCatchPetUI::ShowPet(const PetConfig& species) {
    Bind<Label>("PetNameLabel")->SetText(PetTool::GetPetName(petInfo, false));
    for (int index = 0; index < static_cast<int>(ePetValueType::ePVT_Cnt); ++index) {
        // The labels are numbered from 1 and the values from 0. A value the message lacks is
        // written as empty text, or the label would keep the number of the pet shown before.
        const bool isKnown = petInfo->individualValue.HasIndex(index);
        Bind<Label>(Format("Container/PetIndividualContainer/IndividualTitleLabel{0}/ValueLabel", index + 1))
            ->SetText(isKnown ? std::to_string(petInfo->individualValue[index]) : "");
    }
    Bind<Label>("Container/PetInfoContainer/LvSprite/ContentLabel")->SetText(std::to_string(petInfo->level));
    CommonUITool::SetPetSexSprite(Bind<Sprite>("Container/PetInfoContainer/SexSprite/SexSprite"),
                                  static_cast<ePetSexType>(petInfo->sex));
    Bind<Label>("Container/PetInfoContainer/CharacteristicSprite/ContentLabel")
        ->SetText(MsgCfgTool::GetCharacteristicsTypeName(petInfo->charactersticType));
    modelPreview->Refresh(MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_Pet, species.ID,
                                                          petInfo->sex, petInfo->isShiny),
                          kModelScale);
}

void FightCatchPetUI::ShowTypes(const PetConfig& species) {
    // A species with one type fills slot 1 and hides slot 2. With two, count is 2, so slot 1 takes
    // Type[1] and slot 2 takes Type[0]; entries after the second are ignored.
    const int count = std::min(species.Type.Count(), kTypeSlots);
    for (int slot = 1; slot <= kTypeSlots; ++slot) {
        const std::string path = Format("Container/PetInfoContainer/AttrSprite/AttrSprite{0}", slot);
        ShowIfPresent(path, slot <= count);
        if (slot <= count) {
            // Of two types, the second comes first.
            const int type = static_cast<int>(species.Type[count - slot]);
            PetTool::SetAttrSprite(Bind<Sprite>(path), type);
            PetTool::SetAttrLabel(Bind<Label>(path + "/AttrLabel"), type);
        }
    }
}

void FightCatchPetUI::Next() {
    // A click that arrives when the window is already hidden must not lead on a second time.
    if (!IsVisible()) {
        return;
    }
    // OnPreClose clears fightFinished, so a reference of its own keeps the result alive past the
    // hiding of the window.
    const Ref<MSG::FightFinished> finished = fightFinished;
    SetVisible(false);
    if (finished && FightTool::IsHaveRwd(finished)) {
        FightResultUI::Instance().ShowUI(finished);
    } else {
        FightMgr::Instance().FightFinshed();
    }
}

// The dex takes this window's place, and closing it ends the battle.
void FightCatchPetUI::OpenDex() {
    // Looked up before the window is hidden, because OnPreClose drops petInfo. With no known
    // species the window stays open and Next remains the way on.
    const Ref<PetConfig> species =
        petInfo ? PetConfigMgr::Instance().GetConfig(static_cast<int>(petInfo->petCfgId)) : nullptr;
    if (!species) {
        return;
    }
    SetVisible(false);
    PetDexInfoUI::Instance().ShowUI(species, true);
}

}  // namespace wm
