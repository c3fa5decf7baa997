/*
 * Lists the pets of the area under the player and, at the water, offers a choice of rod. Walk
 * events and rod changes both end in OnWalkPostion, which tries grass first and water second and
 * refills the grid only for a new area or rod. The prev fields record what the grid was built for,
 * and an area id of 0 makes the next lookup build it again. Whether the window shows also depends
 * on mainUIVisible, which SetMainUIVisible maintains.
 */
#include "world/field/grass_hint/grass_hint_ui.h"

#include "activities/hunting/hunting_zone_mgr.h"
#include "core/local_save.h"
#include "core/local_save_def.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "net/net_mgr.h"
#include "pets/dex/pet_dex_mgr.h"
#include "pets/species/pet_info_ui.h"
#include "protocol/pets/dex.pb.h"
#include "ui/common_ui_tool.h"
#include "world/areas/area_config.h"
#include "world/movement/walk_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"
#include "world/stage/scene_config.h"
#include "world/stage/stage_mgr.h"

namespace wm {

WM_WINDOW(GrassHintUI);

namespace {

constexpr float kSpringStrength = 50;

// A fishing list without a rod takes the pets that need none or the old one.
bool BitesOn(const PetAreaPetConfig& pet, int rod) {
    // With a rod the match is exact: rod 2 takes RodParam 2 alone and leaves out both 0 and 1.
    return rod == 0 ? pet.RodParam <= 1 : pet.RodParam == static_cast<std::uint32_t>(rod);
}

List<std::uint32_t> SpeciesOf(const PetAreaPetConfigDict& pets, std::optional<int> rod) {
    List<std::uint32_t> species;
    for (const Ref<PetAreaPetConfig>& pet : pets.config.Values()) {
        // No value means no filter, as for grass. That differs from a rod of 0, which still goes
        // through BitesOn.
        if (!rod || BitesOn(*pet, *rod)) {
            species.push_back(pet->PetId);
        }
    }
    return species;
}

// The first row of the area under the position, whichever of the rows of its area holds it.
std::pair<std::uint32_t, Ref<FishAreaConfig>> BankAt(const SceneConfig& scene, Vec3 position) {
    const Ref<FishAreaConfig> row = scene.FishAreaAt(position);
    if (!row) {
        return {0, nullptr};
    }
    // Rows can share an AreaId, and the caller compares that id. Using one fixed row per area
    // keeps the list valid while the player crosses from row to row. If the area has no rows, the
    // caller gets a null row and treats the place as dry.
    const List<Ref<FishAreaConfig>> rows = scene.FishAreaCfgMgr.GetConfig(row->AreaId);
    return {row->AreaId, rows.empty() ? nullptr : rows.front()};
}

}  // namespace

void GrassHintPetGridItem::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    petSprite = Bind<Sprite>("PetSprite");
    probabilityLabel = Bind<Label>("ProbabilityLabel");
    possessSprite = BindNode("PossessSprite");
    // Registered once for the cell. The handler reads petCfgId at the time of the press, so it
    // opens whichever pet the last Refresh put there.
    if (const Handle<Button> button = Bind<Button>()) {
        button->onLongPress.Add(this,
                                [this] { PetInfoUI::Instance().ShowUI(petCfgId, ePetType::ePT_Normal); });
    }
}

void GrassHintPetGridItem::Refresh(std::uint32_t petId, bool isCaught) {
    CommonUITool::SetPetSprite(petSprite, petId);
    petCfgId = petId;
    probabilityLabel->SetText({});
    possessSprite->SetActive(isCaught);
}

void GrassHintUI::Init() {
    BaseUI::Init();
    WalkMgr::Instance().OnWalkPostionAction.Add(this, &GrassHintUI::OnWalkPostion);
    NetMgr::Instance().RegMsgAction(MSG_PETDEX_SYNC, this, &GrassHintUI::OnPetDexSync);
}

void GrassHintUI::Release() {
    // Both subscriptions end before the base class is released, so no walk event or dex message
    // reaches the window after that.
    WalkMgr::Instance().OnWalkPostionAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
    BaseUI::Release();
}

void GrassHintUI::OnInitUICtrl() {
    petGrid = MakeRef<UIGridTemplate<std::uint32_t, GrassHintPetGridItem>>(
        Bind<Grid>("Container/NewScrollView/Grid"), BindNode("Container/NewScrollView/PetButton"));
    rodContainer = BindNode("Container/RodContainer");
    rodMenuFoldSprite = BindNode("Container/RodContainer/BlueButton/Sprite1");
    rodMenuUnfoldSprite = BindNode("Container/RodContainer/BlueButton/Sprite2");
    rodButtons = {BindNode("Container/RodContainer/RodButton"), BindNode("Container/RodContainer/RodButton1"),
                  BindNode("Container/RodContainer/RodButton2")};
    // Each button holds a sprite for all three rods, and reinitRodContainer later shows the one
    // that fits the button's entry in rodIds.
    for (std::size_t button = 0; button < rodButtons.size(); ++button) {
        const std::string path = Format("Container/RodContainer/{0}/", rodButtons[button]->Name());
        oldRodSprites[button] = BindNode(path + "OldSprite");
        goodRodSprites[button] = BindNode(path + "GoodSprite");
        superRodSprites[button] = BindNode(path + "SuperSprite");
    }
    rodContainer->SetActive(false);
    rodMenuUnfoldSprite->SetActive(false);
    OnClick("Container/RodContainer/BlueButton", [this] { toggleFold(); });
    // The number passed is a place in rodIds, not a rod. Place 0 is the chosen rod, so its button
    // gets no click here.
    OnClick("Container/RodContainer/RodButton1", [this] { pickRod(1); });
    OnClick("Container/RodContainer/RodButton2", [this] { pickRod(2); });
    ReadChosenRod();
}

// The window saves only 1 to 3; anything else counts as the old rod.
void GrassHintUI::ReadChosenRod() {
    const int saved = LocalSave::GetInt(LocalSaveDef::GRASSHINT_SELECT_ROD, kOldRod);
    newRod = saved >= kOldRod && saved <= kSuperRod ? saved : kOldRod;
    // Starting in order puts rod r at place r - 1, so one swap brings it to the front. A saved 3
    // gives 3, 2, 1, and a saved 1 swaps with itself.
    rodIds = {1, 2, 3};
    std::swap(rodIds[0], rodIds[newRod - 1]);
}

void GrassHintUI::SetMainUIVisible(bool visible) {
    const bool allowed = visible && !HuntingZoneMgr::Instance().IsInHuntingZone() && IsToggledOn();
    // Only the loss of permission acts at once. When permission returns, the flag is set and the
    // window appears with the next position update.
    if (!allowed && mainUIVisible) {
        SetVisible(false);
    }
    mainUIVisible = allowed;
}

// The HUD asks every second; checking the saved value's record each time would cost a few strings.
bool GrassHintUI::IsToggledOn() {
    // Reads the saved switch again only when the save's version differs from the last one seen.
    // The starting value has all bits set, so that the first call does not take the default for a
    // cached answer.
    if (toggleVersion != LocalSave::Version()) {
        toggleVersion = LocalSave::Version();
        toggledOn = LocalSave::GetBool(LocalSaveDef::GRASSHINT_UI_TOGGLE, true);
    }
    return toggledOn;
}

void GrassHintUI::RefreshByPlayerPostion() {
    if (const Ref<PlayerObject> player = PlayerMgr::Instance().GetPlayerObject()) {
        OnWalkPostion(player->GetPosition());
    }
}

void GrassHintUI::ShowIfAllowed(bool inArea) {
    SetVisible(mainUIVisible && inArea);
}

void GrassHintUI::OnWalkPostion(Vec3 position) {
    // Hides the window but keeps the prev fields, so a return to the same area can show the
    // existing list without a refill.
    if (!StageMgr::Instance().IsMainSceneAndNoInSwitching()) {
        SetVisible(false);
        return;
    }
    const Ref<SceneConfig> scene = WalkMgr::Instance().GetSceneConfig();
    if (!scene) {
        return;
    }
    // A new rod matters only if the last list was for water. On grass it waits in newRod until the
    // next fishing area is entered.
    const bool isRodChanged = prevFishAreaId != 0 && newRod != prevRod;
    // A player who stands still needs no area lookup, but the visibility is applied again because
    // mainUIVisible may have changed since the last call.
    if (scene->ID == prevSceneId && position == prevPosition && !isRodChanged) {
        ShowIfAllowed(IsInPetArea());
        return;
    }
    CheckLoadResource();
    prevSceneId = scene->ID;
    prevPosition = position;
    // Grass wins where it overlaps water, since this branch returns before BankAt is asked.
    if (const Ref<PetAreaConfig> grass = scene->PetAreaAt(position)) {
        ShowIfAllowed(true);
        if (grass->AreaId != prevGrassAreaId) {
            rodContainer->SetActive(false);
            Refresh(*grass);
            prevGrassAreaId = grass->AreaId;
            // The grid now holds grass pets, so the water must count as new when the player comes
            // back to it, even if it is the same area.
            prevFishAreaId = 0;
        }
        return;
    }
    // Off the grass, its id is dropped too, because the grid may be filled with fishing pets
    // before the player returns.
    prevGrassAreaId = 0;
    const auto [bankId, bank] = BankAt(*scene, position);
    if (bank) {
        ShowIfAllowed(true);
        // The area alone is not enough: after picking rod 2 in area 7, bankId still equals
        // prevFishAreaId, but prevRod is the old choice, so the list is built again.
        if (bankId != prevFishAreaId || newRod != prevRod) {
            reinitRodContainer();
            Refresh(*bank, newRod);
            prevFishAreaId = bankId;
            prevRod = newRod;
        }
        return;
    }
    prevFishAreaId = 0;
    prevRod = 0;
    SetVisible(false);
}

// The next move into an area rebuilds the list with the new caught marks.
void GrassHintUI::OnPetDexSync(Ref<MSG::MsgPetDexSync>) {
    prevGrassAreaId = 0;
    prevFishAreaId = 0;
}

void GrassHintUI::Refresh(const PetAreaConfig& area) {
    ShowPets(SpeciesOf(area.PetAreaPetCfgMgr, std::nullopt));
}

void GrassHintUI::Refresh(const FishAreaConfig& bank, int rod) {
    ShowPets(SpeciesOf(bank.PetAreaPetCfgMgr, rod));
}

// Named "0k" while not caught and "k" once caught, so that the grid's order puts the new ones first.
void GrassHintUI::ShowPets(const List<std::uint32_t>& pets) {
    petGrid->RemoveAll();
    for (int place = 0; place < pets.Count(); ++place) {
        // The key is the place in the list, counted from 1, and not the species, so a species
        // listed twice gets two cells.
        const auto key = static_cast<std::uint32_t>(place + 1);
        const bool isCaught = PetDexMgr::Instance().IsHave(pets[place]);
        const Ref<GrassHintPetGridItem> cell = petGrid->GetOrAdd(key);
        cell->Refresh(pets[place], isCaught);
        // The leading zero works because names are ordered as text. If the first of three pets is
        // caught and the others are not, the names are "1", "02" and "03", which sort as 02, 03,
        // 1.
        cell->SetName(Format(isCaught ? "{0}" : "0{0}", key));
    }
    petGrid->RePositionNow();
    petGrid->SpringBeginDefault(kSpringStrength);
}

void GrassHintUI::toggleFold() {
    // The fold sprite is active while the menu is closed, so it doubles as the menu's state: if it
    // is active, this call opens the menu and shows the two other rods.
    const bool open = rodMenuFoldSprite->ActiveSelf();
    rodMenuFoldSprite->SetActive(!open);
    rodMenuUnfoldSprite->SetActive(open);
    rodButtons[1]->SetActive(open);
    rodButtons[2]->SetActive(open);
}

// Draws the buttons from rodIds, so any swap there must be done before this runs. It also closes
// the menu, leaving only the chosen rod's button and the arrow button in view.
void GrassHintUI::reinitRodContainer() {
    rodContainer->SetActive(true);
    for (std::size_t button = 0; button < rodButtons.size(); ++button) {
        oldRodSprites[button]->SetActive(rodIds[button] == kOldRod);
        goodRodSprites[button]->SetActive(rodIds[button] == kGoodRod);
        superRodSprites[button]->SetActive(rodIds[button] == kSuperRod);
    }
    rodMenuFoldSprite->SetActive(true);
    rodMenuUnfoldSprite->SetActive(false);
    rodButtons[1]->SetActive(false);
    rodButtons[2]->SetActive(false);
}

void GrassHintUI::pickRod(int index) {
    // A swap keeps each rod in the array exactly once. From 1, 2, 3, an index of 2 gives 3, 2, 1
    // and makes rod 3 the choice. The index must be from 0 to 2, as it is not checked.
    std::swap(rodIds[0], rodIds[index]);
    newRod = rodIds[0];
    LocalSave::SetInt(LocalSaveDef::GRASSHINT_SELECT_ROD, newRod);
    toggleFold();
    // The player has not moved, so at the water it is the difference between newRod and prevRod
    // that carries this call past the early return in OnWalkPostion and refills the list.
    RefreshByPlayerPostion();
}

void GrassHintUI::onChangeRod(int rod) {
    for (std::size_t button = 0; button < rodButtons.size(); ++button) {
        if (const Handle<Button> control = rodButtons[button]->Get<Button>()) {
            // Here the buttons stand for rods 1 to 3 in fixed order, whatever rodIds holds. Rod 2
            // leaves only the second button enabled, and rod 0 disables all three.
            control->SetEnabled(rod == static_cast<int>(button) + 1);
        }
    }
    newRod = rod;
    RefreshByPlayerPostion();
}

}  // namespace wm
