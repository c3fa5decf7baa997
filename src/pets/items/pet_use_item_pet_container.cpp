/*
 * Shows a pet's model beside its properties, and previews what items would change.
 * PetUseItemPetContainer passes a full refresh to both halves but a preview to the properties
 * alone. PetBasePropertiesContainer looks up the player's own record by the pet's id and compares
 * the given pet with it. With the unchanged record itself, both sides are equal and no gains
 * appear.
 */
#include "pets/items/pet_use_item_pet_container.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "pets/pet_enums.h"
#include "pets/pet_mgr.h"
#include "pets/species/pet_container.h"
#include "pets/stats/pet_math.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/common_ui_tool.h"

namespace wm {

PetBasePropertiesContainer::PetBasePropertiesContainer(Handle<Node> node) : UIView(std::move(node)) {
    for (const ePetValueType stat : kPetValueTypes) {
        // The number in the node name is the enum value of the stat, so renumbering the enum would
        // bind other rows.
        const std::string row = Format("AttrContainer/AttrTitleLabel{0}", static_cast<int>(stat));
        attrLabelDict.Set(stat, {Bind<Label>(row), Bind<Label>(row + "/NumberLabel"),
                                 Bind<Label>(row + "/AddValue"), nullptr});
    }
    // The entries are title, number, gain and bar. Experience and hit points have no gain label,
    // and the stat rows above have no bar.
    expInfoAttr = {Bind<Label>("ExpWidget/ExpTitleLabel"),
                   Bind<Label>("ExpWidget/ExpProgressBar/NumberLabel"), nullptr,
                   Bind<ProgressBar>("ExpWidget/ExpProgressBar")};
    hpInfoAttr = {Bind<Label>("HpWidget/HpTitleLabel"), Bind<Label>("HpWidget/HpProgressBar/NumberLabel"),
                  nullptr, Bind<ProgressBar>("HpWidget/HpProgressBar")};
    for (int heart = 1; heart <= kHearts; ++heart) {
        friendshipHeartSpriteList.push_back(
            BindNode(Format("FSContainer/HeartContainer/Heart{0}Sprite", heart)));
    }
    friendshipLabel = Bind<Label>("FSContainer/FriendshipLabel");
    levelLabel = Bind<Label>("LevelWidget/NumberLabel");
}

// The gains are over the pet's own record, in the team or in storage; a pet that is not the player's is its
// own base.
void PetBasePropertiesContainer::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    const Ref<MSG::MsgPetInfo> owned = PetMgr::Instance().GetPetInfoByPetId(pet->petObjId);
    // Falls back to the given pet, which makes every difference below zero.
    const Ref<MSG::MsgPetInfo>& base = owned ? owned : pet;
    for (const auto& [stat, row] : attrLabelDict) {
        const std::uint32_t before = PetMath::GetAttrValue(stat, base);
        const std::uint32_t after = PetMath::GetAttrValue(stat, pet);
        row.numerLabel->SetText(std::to_string(before));
        // Testing first keeps the unsigned subtraction from wrapping: 120 to 135 gives "+15". An
        // equal or lower value writes an empty text, which also wipes the gain of an earlier
        // preview.
        row.addNumberLabel->SetText(after > before ? Format("+{0}", after - before) : std::string());
    }
    // Experience and level are taken from the given pet only, so a preview shows the new values
    // without a gain beside them.
    CommonUITool::SetPetExpBar(expInfoAttr.progressBar, pet->level, pet->exp, pet->petCfgId);
    CommonUITool::SetPetExpLabel(expInfoAttr.numerLabel, pet->level, pet->exp, pet->petCfgId);
    ShowHitPoints(*base, pet);
    ShowFriendship(*base, *pet);
    levelLabel->SetText(Format("Lv.{0}", pet->level));
}

void PetBasePropertiesContainer::ShowHitPoints(const MSG::MsgPetInfo& base,
                                               const Ref<MSG::MsgPetInfo>& shown) {
    const std::uint32_t full = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, shown);
    // A level gained by the items refills the hit points.
    const std::uint32_t current = base.level < shown->level ? full : shown->hp;
    // A maximum of 0 gives an empty bar, not a division by zero.
    hpInfoAttr.progressBar->SetValue(full == 0 ? 0 : static_cast<float>(current) / static_cast<float>(full));
    hpInfoAttr.numerLabel->SetText(Format("{0}/{1}", current, full));
}

void PetBasePropertiesContainer::ShowFriendship(const MSG::MsgPetInfo& base, const MSG::MsgPetInfo& shown) {
    constexpr std::uint32_t kPerHeart = 51;
    constexpr float kHeartPitch = 30;
    constexpr float kLabelX = -195;
    // Only whole hearts count: 130 / 51 gives 2, and 255 gives all 5. The upper limit keeps a
    // larger value within the heart list.
    const auto hearts = static_cast<int>(std::min<std::uint32_t>(shown.friendShip / kPerHeart, kHearts));
    for (int heart = 0; heart < kHearts; ++heart) {
        friendshipHeartSpriteList[heart]->SetActive(heart < hearts);
    }
    // An unchanged value is shown plain. Going from 100 to 130 shows 100, then +30 inside colour
    // tags, then /255.
    friendshipLabel->SetText(
        shown.friendShip == base.friendShip
            ? Format("{0}/255", shown.friendShip)
            : Format("{0}[00ff00]+{1}[-]/255", base.friendShip,
                     static_cast<int>(shown.friendShip) - static_cast<int>(base.friendShip)));
    // The label moves along behind the last lit heart: x is -195 with none, -135 with two and -45
    // with five.
    friendshipLabel->GetNode()->SetLocalPosition({kHeartPitch * static_cast<float>(hearts) + kLabelX, 0, 0});
}

PetUseItemPetContainer::PetUseItemPetContainer(Handle<Node> node) : UIView(std::move(node)) {
    petContainer = MakeRef<PetContainer>(BindNode("PetBaseInfoContainer"));
    propertiesContainer = MakeRef<PetBasePropertiesContainer>(BindNode("PetBasePropertiesContainer"));
}

// The model in its own colours: the pet is the player's.
void PetUseItemPetContainer::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    petContainer->RefreshContainer(pet, true);
    propertiesContainer->Refresh(pet);
}

void PetUseItemPetContainer::SetPetVisible(bool visible) {
    // Only the model half is switched; the properties keep their state.
    petContainer->SetVisible(visible);
}

void PetUseItemPetContainer::OnUseItem(const Ref<MSG::MsgPetInfo>& preview) {
    // The model half is not rebuilt for a preview, so counting up during a hold rewrites only
    // labels, bars and hearts.
    if (preview) {
        propertiesContainer->Refresh(preview);
    }
}

}  // namespace wm
