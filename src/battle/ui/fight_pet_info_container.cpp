/*
 * Shows a fighting pet's name, level, HP, types, status, ability and stat stages, and a row of
 * balls. `FillPetInfo` clears the main panel, remembers the pet's ID and fills everything; after
 * that `OnPetChangeHP` updates the HP alone, and only for the pet with that ID. The details button
 * looks the pet up again by the same ID and hands its record to `FightPetDetailInfoUI`, one window
 * used for both sides and placed according to the pet's camp.
 */
#include "battle/ui/fight_pet_info_container.h"

#include "battle/fight_mgr.h"
#include "battle/objects/pet_object.h"
#include "battle/objects/pet_object_modules.h"
#include "battle/room/fight_room.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_ability_config.h"
#include "pets/tables/pet_advanced_config.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_ability_more_info_container.h"
#include "protocol/battle/fight_pet.pb.h"
#include "protocol/battle/fight_round.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/common_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {

namespace {

constexpr float kRedBelow = 0.3F;
constexpr float kYellowBelow = 0.5F;
// Indexed by the number of an `eHpBarType`, so the order here must match that enum.
constexpr const char* kHpSprites[] = {"XueTiao_Lv", "XueTiao_Huang", "XueTiao_Hong"};
constexpr Vec3 kOwnDetailsAt(-630, -135, 0);
constexpr Vec3 kEnemyDetailsAt(630, 240, 0);
constexpr int kBallCount = 6;
constexpr Color kFaintedBall{0.5F, 0.5F, 0.5F, 1};

// Pairs each status type with the node under `ScrollView/Grid` that shows it. A further stage
// needs an entry here and a node of that name.
constexpr std::pair<ePetFightStatusType, const char*> kStageRows[] = {
    {ePetFightStatusType::ePFST_ChangeAttackLv, "AttackState"},
    {ePetFightStatusType::ePFST_ChangeDefenseLv, "DefenseState"},
    {ePetFightStatusType::ePFST_ChangeSpeficAttackLv, "SpeficAttackState"},
    {ePetFightStatusType::ePFST_ChangeSpeficDefenseLv, "SpeficDefenseState"},
    {ePetFightStatusType::ePFST_ChangeSpeedLv, "SpeedState"},
    {ePetFightStatusType::ePFST_HitLevel, "HitRateState"},
    {ePetFightStatusType::ePFST_DodgeLevel, "DodgeRateState"},
};

// A limit itself belongs to the better band: 29 of 100 is red, 30 is yellow, 49 is yellow and 50
// is green.
eHpBarType BandOf(float ratio) {
    if (ratio < kRedBelow) {
        return eHpBarType::eHBT_Red;
    }
    return ratio < kYellowBelow ? eHpBarType::eHBT_Yellow : eHpBarType::eHBT_Green;
}

/// An untrained pet's grade has no quality, so its row stays blank.
std::string TrainingOf(const MSG::FightPet& pet) {
    const auto& training = pet.petTrainDegreeInfo;
    return training ? CommonUITool::GetQuailtyPlusNumberString(training->degree, training->subDegree) : "";
}

// Without a room no pet counts as the player's own, so `FillPetInfo` then shows no exp bar.
bool IsOwn(const PetInfo& pet) {
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    return room && pet.GetCamp()->GetCampType() == room->GetPlayerCampType();
}

}  // namespace

WM_WINDOW(FightPetDetailInfoUI);

FightPetInfoContainer::FightPetInfoContainer(Handle<Node> node) : FightPetPart(std::move(node)) {
    nameLabel = Bind<Label>("PetNameLabel");
    sexSprite = Bind<Sprite>("SexSprite");
    petLvLabel = Bind<Label>("LvLabel/NumberLabel");
    hpProgressBar = Bind<ProgressBar>("HpContainer/HpProgressBar");
    hpSprite = Bind<Sprite>("HpContainer/HpProgressBar/ForeGroundSprite");
    hpLabel = Bind<Label>("HpContainer/NumberLabel");
    expProgressBar = Bind<ProgressBar>("ExpContainer/ExpProgressBar");
    petAttrSprite1 = Bind<Sprite>("PetAttrContainer/PetAttrSprite1");
    petAttrSprite2 = Bind<Sprite>("PetAttrContainer/PetAttrSprite2");
    petStatusSprite = Bind<Sprite>("StatusContainer/StatusSprite");
    OnClick("PetDetailInfoButton", [this] { ShowDetails(); });
}

float FightPetInfoContainer::HpRatio(std::int64_t curHp, std::int64_t maxHp) {
    // A maximum of 0 gives 0 instead of dividing by zero. The result exceeds 1 when `curHp` is
    // above `maxHp`, which is why `SetProgressBar` caps it.
    return maxHp > 0 ? static_cast<float>(curHp) / static_cast<float>(maxHp) : 0;
}

void FightPetInfoContainer::Clear() {
    nameLabel->SetText("");
    petLvLabel->SetText("");
    hpLabel->SetText("");
    hpProgressBar->SetValue(1);
    // These are hidden because the next pet may not have them: only the player's own pets show
    // exp, and a pet with one type leaves the second badge off.
    expProgressBar->GetNode()->SetActive(false);
    for (const Handle<Sprite>& sprite : {sexSprite, petAttrSprite1, petAttrSprite2, petStatusSprite}) {
        sprite->GetNode()->SetActive(false);
    }
}

void FightPetInfoContainer::FillPetInfo(const PetInfo& pet) {
    Clear();
    // The ID must be set before `OnPetChangeHP` is called below. That method ignores a pet with
    // another ID, and the HP would stay blank.
    petObjId = pet.GetPetID();
    const Ref<MSG::FightPet> record = pet.GetFightPet();
    nameLabel->SetText(PetTool::GetPetName(record->petCfgId, record->petName, record->degree));
    SetLv(static_cast<int>(pet.GetLevel()));
    OnPetChangeHP(pet);
    CommonUITool::SetPetSexSprite(sexSprite, pet.GetSex());
    ShowTypes(pet);
    CommonUITool::SetPetStatusSprite(petStatusSprite, pet.GetPetStatus());
    if (IsOwn(pet)) {
        ShowExp(pet);
    }
}

void FightPetInfoContainer::ShowTypes(const PetInfo& pet) {
    const Ref<PetConfig> species = pet.GetPetCfg();
    for (int index = 0; species && index < species->Type.Count(); ++index) {
        // Every type after the first goes to the second badge, so a third one would replace the
        // second.
        const Handle<Sprite> badge = index == 0 ? petAttrSprite1 : petAttrSprite2;
        const int type = static_cast<int>(species->Type[index]);
        badge->SetSpriteName(Format("Pet{0}", type));
        badge->GetNode()
            ->Get<Label>("PetAttrLabel")
            ->SetText(MsgCfgTool::GetMessage(Format("SingleAttributeNameType_{0}", type)));
        badge->GetNode()->SetActive(true);
    }
}

void FightPetInfoContainer::ShowExp(const PetInfo& pet) {
    // Exp comes from the player's team record, found by bag index, not from the battle record.
    // Without a team record the bar stays hidden, as `Clear` left it.
    if (const Ref<MSG::MsgPetInfo> member = PetMgr::Instance().GetTeamPetInfo(pet.GetBagIndex())) {
        CommonUITool::SetPetExpBar(expProgressBar, member->level, member->exp, member->petCfgId);
        expProgressBar->GetNode()->SetActive(true);
    }
}

void FightPetInfoContainer::SetLv(int lv) {
    petLvLabel->SetText(std::to_string(lv));
}

void FightPetInfoContainer::SetHp(int curHp, int maxHp) {
    const float ratio = HpRatio(curHp, maxHp);
    // The sprite is set only when the band changes. Going from 45 to 40 of 100 stays yellow and
    // skips it, while 29 turns it red. Code that changes the sprite elsewhere must keep
    // `ehpBarType` in step.
    if (const eHpBarType band = BandOf(ratio); band != ehpBarType) {
        ehpBarType = band;
        UILogicToolMgr::Instance().SetSpriteWithAtlasName(hpSprite, "FightAtlas",
                                                          kHpSprites[static_cast<int>(band)]);
    }
    SetProgressBar(ratio);
    hpLabel->SetText(Format("{0}/{1}", curHp, maxHp));
}

void FightPetInfoContainer::SetProgressBar(float value) {
    // Only the bar stops at full; the HP label shows the numbers as given, such as 120/100.
    hpProgressBar->SetValue(std::min(value, 1.0F));
}

void FightPetInfoContainer::OnPetChangeHP(const PetInfo& pet) {
    if (pet.GetPetID() == petObjId) {
        SetHp(static_cast<int>(pet.GetHP()), static_cast<int>(pet.GetMaxHp()));
    }
}

void FightPetInfoContainer::ShowDetails() const {
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    // The pet is looked up at each click, so nothing opens if the room no longer knows the ID.
    if (const Ref<PetInfo> pet = room ? room->GetPetByPetId(petObjId) : nullptr) {
        FightPetDetailInfoUI::Instance().ShowUI(pet->GetFightPet());
        FightPetDetailInfoUI::Instance().SetPosition(IsOwn(*pet) ? kOwnDetailsAt : kEnemyDetailsAt);
    }
}

FightPetAbilityContainer::FightPetAbilityContainer(Handle<Node> node) : FightPetPart(std::move(node)) {
    petAbilityLabel = Bind<Label>("NewLabel");
    abilityInfoContainer = MakeRef<PetAbilityMoreInfoContainer>(BindNode("AbilityMoreInfoContainer"));
    abilityInfoContainer->SetVisible(false);
    OnClick("", [this] { abilityInfoContainer->SetVisible(true); });
}

void FightPetAbilityContainer::Clear() {
    petAbilityLabel->SetText("");
}

void FightPetAbilityContainer::FillPetInfo(const PetInfo& pet) {
    Clear();
    petObjId = pet.GetPetID();
    // The species' ability list only decides whether the widget is hidden. The ability itself
    // comes from the battle record.
    if (!pet.GetPetCfg() || pet.GetPetCfg()->Ability.empty()) {
        SetVisible(false);
        return;
    }
    const auto type = static_cast<ePetAbilityType>(pet.GetFightPet()->abilityType);
    // If the type has no config, the label stays blank from `Clear`.
    if (const auto ability = PetAbilityConfigMgr::Instance().GetConfig(type)) {
        petAbilityLabel->SetText(ability->Name);
        abilityInfoContainer->ShowPetAbility(type);
    }
}

void PetAttrStateContainer::Refresh(const PetInfo& pet) {
    // All rows are hidden first, since the loop further down only turns rows on. The early return
    // for a missing object therefore leaves no old stages on view.
    for (const auto& [type, name] : kStageRows) {
        BindNode(Format("ScrollView/Grid/{0}", name))->SetActive(false);
    }
    const Ref<PetObject> object = pet.GetCamp()->GetPetObjectByPetId(pet.GetPetID());
    if (!object) {
        return;
    }
    petObjId = pet.GetPetID();
    const auto stages = object->GetObjectModule<PetFightStatusObjectModule>();
    bool isAnyShown = false;
    for (const auto& [type, name] : kStageRows) {
        if (const auto status = stages->GetPetFightStatusInfo(type)) {
            const Handle<Node> row = BindNode(Format("ScrollView/Grid/{0}", name));
            row->SetActive(true);
            row->Get<Label>("ValueLabel")->SetText(std::to_string(status->statusValue));
            isAnyShown = true;
        }
    }
    if (isAnyShown) {
        // The set of visible rows may have changed, so the grid has to place them anew.
        Bind<Grid>("ScrollView/Grid")->RequestReposition();
    }
    SetVisible(isAnyShown);
}

Handle<Sprite> FightBallContainer::Ball(int index) const {
    return parentGO->Get<Sprite>(Format("BgSprite/BallSprite{0}", index));
}

void FightBallContainer::ClearAll() {
    for (int index = 1; index <= kBallCount; ++index) {
        Ball(index)->GetNode()->SetActive(false);
    }
}

void FightBallContainer::SetBall(int index, bool isDeath) {
    // An index without a ball node is ignored. `ClearAll` hides balls 1 to 6, so it has to run
    // before the balls are set, not after.
    if (const Handle<Sprite> ball = Ball(index)) {
        ball->GetNode()->SetActive(true);
        ball->SetColor(isDeath ? kFaintedBall : Color{1, 1, 1, 1});
    }
}

void FightPetDetailInfoUI::ShowUI(const Ref<MSG::FightPet>& pet) {
    // A null pet and a missing config row both end as a null `degree`, so one test covers them.
    // The window then keeps its old content.
    const auto degree = pet ? PetAdvancedConfigTool::GetBySpecies(pet->petCfgId, pet->degree) : nullptr;
    if (!degree || !CheckLoadResource()) {
        return;
    }
    Bind<Label>("Container/DegreeWidget/DegreeLabel")
        ->SetText(CommonUITool::GetQuailtyPlusNumberString(degree->Quality, degree->SubLevel));
    PetTool::SetPetStarSprite(Bind<Sprite>("Container/StarWidget/StarSprite"), pet->star);
    Bind<Label>("Container/TrainWidget/TrainLabel")->SetText(TrainingOf(*pet));
    Bind<Label>("Container/IntimacyWidget/ValueLabel")->SetText(std::to_string(pet->intimacyLv));
    SetVisible(true);
}

void FightPetDetailInfoUI::SetPosition(Vec3 position) {
    // `ShowUI` may have returned early, so its success cannot be assumed here and the load check
    // is repeated.
    if (CheckLoadResource()) {
        BindNode("Container")->SetLocalPosition(position);
    }
}

}  // namespace wm
