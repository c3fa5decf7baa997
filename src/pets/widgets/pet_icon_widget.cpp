/*
 * Draws a pet icon from a record or from loose values, and remembers what it drew so that a list
 * can skip needless redraws. A refresh from a record clears the icon first, then draws an egg or a
 * species. Two pieces of state go together: msgPetInfo is the record last given, and shownLook a
 * copy of the fields it was drawn from. The look is set only after a complete drawing.
 */
#include "pets/widgets/pet_icon_widget.h"

#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "pets/looks/shiny_texture_tool.h"
#include "pets/pet_tool.h"
#include "pets/rules/pet_degree_tool.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/common_ui_tool.h"

namespace wm {

PetIconWidget::PetIconWidget(Handle<Node> node, bool isCircle) : UIView(node), isCircle(isCircle) {
    bgSprite = Bind<Sprite>("BgSprite");
    starSprite = Bind<Sprite>("StarSprite");
    petSprite = Bind<Sprite>("PetSprite");
    lvLabel = Bind<Label>("LvLabel");
    // Rank and shiny nodes are optional, so later uses of the rank sprite test it first.
    rankSprite = node->Get<Sprite>("RankSprite");
    shinyTexture = node->Get<TextureWidget>("ShinyTexture");
    if (shinyTexture) {
        ShinyTextureTool::LoadShinyTextureResource(shinyTexture);
    }
    ShowIfPresent("QualitySprite", false);
}

void PetIconWidget::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    // The argument may be this icon's own record, which clearing forgets.
    const Ref<MSG::MsgPetInfo> shown = pet;
    Clear();
    // Set before drawing, so GetPetInfo returns the record even if its species is unknown.
    msgPetInfo = shown;
    if (!shown) {
        return;
    }
    // An egg gets only a picture; its level, stars and rank stay hidden from the clearing above.
    if (shown->isEgg) {
        CommonUITool::SetPetEggSprite(petSprite);
        ShowPicture(shown->isShiny);
    } else if (!ShowSpecies(static_cast<int>(shown->petCfgId), shown->star, shown->level, shown->isShiny,
                            PetDegreeTool::GetPetDegreeQuality(shown->petCfgId, shown->degree))) {
        // The look stays empty here, so ShowsAsItIs answers false and the next refresh tries
        // again.
        return;
    }
    if (!shown->isShiny) {
        shownLook = LookOf(*shown);
    }
}

void PetIconWidget::Refresh(int petCfgId, std::uint32_t star, std::uint32_t lv, ePetSexType, bool isShiny,
                            std::uint32_t degressQuality) {
    // Loose values belong to no record, so the icon no longer counts as showing one.
    shownLook.reset();
    ShowSpecies(petCfgId, star, lv, isShiny, degressQuality);
}

bool PetIconWidget::ShowsAsItIs(const Ref<MSG::MsgPetInfo>& pet) const {
    // The same record may have been changed in place. If it was drawn at level 5 and is now level
    // 6, the pointers match but the looks differ, and the icon must be redrawn.
    return pet && pet == msgPetInfo && !pet->isShiny && shownLook == LookOf(*pet);
}

PetIconWidget::Look PetIconWidget::LookOf(const MSG::MsgPetInfo& pet) {
    return {pet.petCfgId, pet.star, pet.level, pet.degree, pet.isEgg};
}

bool PetIconWidget::ShowSpecies(int petCfgId, std::uint32_t star, std::uint32_t lv, bool isShiny,
                                std::uint32_t degressQuality) {
    // Looked up before anything is drawn, so an unknown species leaves the icon untouched.
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(petCfgId);
    if (!species) {
        return false;
    }
    PetDegreeTool::SetDressQualitySprite(bgSprite, degressQuality, isCircle);
    CommonUITool::SetPetSprite(petSprite, species->ID);
    lvLabel->SetText(Format("Lv{0}", lv));
    // Clear hides the level, stars and rank, so each is switched on again here.
    lvLabel->GetNode()->SetActive(true);
    PetTool::SetPetStarSprite(starSprite, star);
    starSprite->GetNode()->SetActive(true);
    if (rankSprite) {
        PetTool::SetPetRankSprite(rankSprite, species->Rank);
        rankSprite->GetNode()->SetActive(true);
    }
    ShowPicture(isShiny);
    return true;
}

void PetIconWidget::RefreshCustom(const Ref<MSG::MsgPetInfo>& pet, bool isSelect, bool isBan) {
    Refresh(pet);
    SetMask(isSelect);
    // A selected pet gets both mask and mark, a banned one the mark alone.
    SetMark(isSelect || isBan);
}

void PetIconWidget::Clear() {
    msgPetInfo = nullptr;
    shownLook.reset();
    // Quality 0 resets the frame, which stays visible on an empty icon.
    PetDegreeTool::SetDressQualitySprite(bgSprite, 0, isCircle);
    petSprite->GetNode()->SetActive(false);
    petSprite->SetAtlas(nullptr);
    starSprite->GetNode()->SetActive(false);
    lvLabel->SetText("");
    lvLabel->GetNode()->SetActive(false);
    ShowIfPresent("RankSprite", false);
    ShinyTextureTool::StopShiny(shinyTexture);
}

void PetIconWidget::ShowPicture(bool isShiny) {
    petSprite->GetNode()->SetActive(true);
    refreshShiny(isShiny);
    SetVisible(true);
}

// The sparkle widget is made on the first shiny pet and kept for the icon's life.
void PetIconWidget::refreshShiny(bool isShiny) {
    ShinyTextureTool::Refresh(shinyTexture, parentGO, *petSprite, isShiny);
}

void PetIconWidgetGridItem::Init(Handle<Node> node) {
    ListCell::Init(node);
    // Clear and both refreshes of the cell use this widget, so Init must run before them.
    petIconWidget = MakeRef<PetIconWidget>(node, isCircle);
    // The record is read at the time of the click, so a reused cell reports the pet it holds then.
    OnClick("", [this] { onClick(petIconWidget->GetPetInfo()); });
}

}  // namespace wm
