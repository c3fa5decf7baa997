/*
 * Covers how pets are drawn and listed: sparkle, tints and flashes on bare models, previews in
 * texture widgets, the attribute popup, the refusals for pets held by a team, and the formation
 * window. The first tests need only a plain window and check colours and textures at chosen
 * moments. The others use a sandbox fixture that fills the storage by message, after which the
 * formation window and the pet managers read the pets from there.
 */
#include "battle/team/common_formation_ui.h"
#include "battle/team/common_pet_team_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/panel.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "engine/render/renderable.h"
#include "pets/looks/pet_color.h"
#include "pets/looks/pet_twinkle.h"
#include "pets/looks/shiny_texture_tool.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/widgets/popup_attr_ui.h"
#include "protocol/pets/common_team.pb.h"
#include "protocol/pets/pet_collection.pb.h"
#include "sandbox/features/pet_rules.h"
#include "support/game/sandbox_window_test.h"
#include "support/game/window_test.h"
#include "support/log_check.h"
#include "world/preview/model_preview_widget.h"

namespace wm {
namespace {

using PetLooks = test::WindowTest;

constexpr Color kRed{1, 0, 0, 1};

TEST_F(PetLooks, TheSparkleRestsForASecondAndEndsWithItsIcon) {
    const Handle<Node> icon = Node::Create("Icon", Root());
    const Handle<TextureWidget> sparkle = ShinyTextureTool::CreateTo(icon, 1, 90, 90);
    ShinyTextureTool::StartShiny(sparkle);
    // The second start comes while the sparkle is already running. It must not upset the rhythm
    // measured below, as two overlapping runs would.
    ShinyTextureTool::StartShiny(sparkle);
    const Ref<Texture> first = sparkle->GetTexture();
    ASSERT_TRUE(first);
    // The checks fall at 1.93, 2.53 and 3.05 seconds: still sparkling, resting, and started again.
    // The sparkle therefore ends between the first two and returns between the last two, with the
    // same first texture.
    RunFor(1.93F);
    EXPECT_TRUE(sparkle->GetTexture());
    RunFor(0.6F);
    EXPECT_FALSE(sparkle->GetTexture());
    RunFor(0.52F);
    EXPECT_EQ(sparkle->GetTexture(), first);
    icon->SetActive(false);
    // Turning the icon off takes effect on the sparkle at the next step, so one step must run
    // before its own node is checked.
    Step();
    EXPECT_FALSE(sparkle->GetNode()->ActiveSelf());
}

TEST_F(PetLooks, TintsBlendAndAFlashEndsInItsColourBeforeTheModelTurnsBack) {
    const Handle<Node> model = PetTool::CreatePetObjectSkin(1, ePetSexType::ePST_Male, false);
    const Ref<Material> material = model->GetInChildren<MeshRenderer>()->GetMaterial();
    const Color own{0.5F, 0.6F, 0.7F, 1};
    material->color = own;
    // The blend runs from white to red in one second, so green falls from 1 to 0 and stands at 0.5
    // halfway. Had it started from the model's own 0.6, it would stand at 0.3.
    model->Add<PetColor>()->SetColorCO(Color(), kRed, 1);
    RunFor(0.5F);
    EXPECT_NEAR(material->color.g, 0.5F, 0.04F);
    // This brings the total to 1.1 seconds, just past the end of the blend, where the colour has
    // to be exactly red and stay there.
    RunFor(0.6F);
    EXPECT_EQ(material->color, kRed);

    int finished = 0;
    Color atFinish;
    const Handle<PetTwinkle> twinkle = model->Add<PetTwinkle>();
    // The callback copies the colour at the moment it is called. That is the only way to see that
    // the flash is still red then, since the model has its own colour back by the time the test
    // looks again.
    twinkle->Handle(kRed, [&] {
        ++finished;
        atFinish = material->color;
    });
    RunFor(0.5F);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(atFinish, kRed);
    // The model was still red from the tint when the flash began, yet it returns to the colour it
    // had before both.
    EXPECT_EQ(material->color, own);
    // Running on for as long again shows that the callback is not called a second time.
    RunFor(0.5F);
    EXPECT_EQ(finished, 1);
}

// The same fixture also goes by the name PetViews. In this file the tests that take pictures use
// the Gallery name and those that only check use the other.
class PetViewsGallery : public test::SandboxWindowTest {
protected:
    using Pets = List<Ref<MSG::MsgPetInfo>>;

    /// Puts an egg and `count` pets in storage. Those have the ids and levels from 1 up, and are returned.
    Pets StorePets(std::uint32_t count) {
        MSG::MsgBagPetSync sync;
        Pets pets;
        // One pet more than asked for is made. The last, with number count + 1, is the egg.
        for (std::uint32_t number = 1; number <= count + 1; ++number) {
            // This spreads the pets over twelve species before repeating: number 1 gives 4, number
            // 6 gives 2, number 7 gives 5, and number 13 gives 4 again. The level equals the
            // number, so a level label tells which pet a cell shows.
            const auto pet = sandbox::MakePet(server, number % 6 * 3 + 1 + number / 6 % 2, number);
            pet->petObjId = number;
            pet->star = number % 9 + 1;
            pet->degree = number % 7;
            pet->isShiny = number % 4 == 0;
            pet->isEgg = number > count;
            pets.push_back(pet);
            sync.bagPetInfos.push_back(MakeRef<MSG::MsgBagPetInfo>());
            sync.bagPetInfos.back()->posIndex = number;
            sync.bagPetInfos.back()->petInfo = pet;
        }
        Receive(MSG_PET_BAG_INFO_SYNC, sync);
        // The egg leaves only the returned list, as the sync already holds it. In that list the
        // pet at index i has the id and level i + 1.
        pets.pop_back();
        return pets;
    }

    // The limit becomes the second figure of the window's count, such as the 6 in 4/6. The info
    // object is changed in place, so one that is shown again simply gets the same values.
    void ShowFormation(const Ref<CommonFormationInfo>& info, int limit) {
        info->limitCount = limit;
        info->buttonText = "Confirm";
        CommonFormationUI::Instance().ShowUI(info);
        Settle();
    }
};

using PetViews = PetViewsGallery;

TEST_F(PetViews, APetOfAnUnknownSpeciesLeavesTheFormationUsable) {
    const Pets pets = StorePets(3);
    // Index 1 is the pet with id 2. The storage is then sent again, without the egg, so that the
    // window meets this species when it reads the pets.
    pets[1]->petCfgId = 999;
    MSG::MsgBagPetSync sync;
    for (const Ref<MSG::MsgPetInfo>& pet : pets) {
        sync.bagPetInfos.push_back(MakeRef<MSG::MsgBagPetInfo>());
        sync.bagPetInfos.back()->posIndex = static_cast<std::uint32_t>(pet->petObjId);
        sync.bagPetInfos.back()->petInfo = pet;
    }
    Receive(MSG_PET_BAG_INFO_SYNC, sync);
    ShowFormation(
        MakeRef<CommonFormationInfo>(eCommonPetTeamType::eCPTC_ConsortiaBoss, eFormationStyle::Normal), 6);
    const Handle<Node> cells = Find("PetScrollView/WrapContent");
    EXPECT_EQ(TextOf(cells->Child(0)->Find("LvLabel")), "Lv3");
    // Each of the five orders is applied in turn, because each may look up something different
    // about the pet that has no configuration.
    for (int order = 1; order <= 5; ++order) {
        Tap("LeftContainer/SortTitleLabel/SortButton");
        Tap(Format("SortTitleLabel/Container/SortButton{0}", order));
    }
    Tap(cells->Child(0));
    EXPECT_TRUE(CommonFormationUI::Instance().IsVisible());
    // The failed lookup must have been logged at least once, which proves that the unknown species
    // really was reached.
    EXPECT_GE(test::ExpectError("no config key 999"), 1);
}

// Takes one colour for each mesh renderer, in the order they are found under the model. Two
// previews of the same pet therefore give lists that can be compared entry by entry.
List<Color> ModelColours(const ModelPreviewWidget& widget) {
    List<Color> colours;
    for (const Handle<MeshRenderer>& renderer :
         widget.GetModleBasePreview()->GetModelSceneNode()->GetAllInChildren<MeshRenderer>()) {
        colours.push_back(renderer->SharedMaterial()->color);
    }
    return colours;
}

// A caught pet is drawn grey and one never met black; white gives the model its own colours back.
TEST_F(PetViewsGallery, Previews) {
    constexpr Color kCaughtGrey{0.5F, 0.5F, 0.5F, 1};
    Build(R"(<Panel><TextureWidget name="Plain" at="-600 0"/><TextureWidget name="Shiny" at="0 0"/>)"
          R"(<TextureWidget name="Grey" at="600 0"/></Panel>)");
    ModelPreviewWidget plain(Get<TextureWidget>("Plain"));
    plain.Refresh(MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_Pet, 2, 1, 0));
    ModelPreviewWidget shiny(Get<TextureWidget>("Shiny"));
    shiny.Refresh(MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_Pet, 7, 1, 1));
    ModelPreviewWidget grey(Get<TextureWidget>("Grey"));
    // The colour is passed as a callback on the preview, because the model is not there yet when
    // Refresh is called.
    grey.Refresh(MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_Pet, 2, 1, 0), 1,
                 [kCaughtGrey](ModelBasePreview& preview) { preview.SetColor(kCaughtGrey); });
    // Each preview has a frame of its own, and waits for its files.
    RunFor(0.4F);
    EXPECT_TRUE(shiny.GetModleBasePreview()->GetModelSceneNode()->FindByName("ShinySparkle"));
    const List<Color> own = ModelColours(plain);
    // Without this stop, a model that failed to load would give an empty list, and the comparisons
    // below would hold between empty lists.
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(ModelColours(grey), List<Color>(own.size(), kCaughtGrey));
    Shot("pet_previews");

    constexpr Color kSilhouette = Color::FromBytes(0, 0, 0);
    grey.GetModleBasePreview()->SetColor(kSilhouette);
    EXPECT_EQ(ModelColours(grey), List<Color>(own.size(), kSilhouette));
    // The model has been painted grey and then black by now, so its own colours cannot be worked
    // out from what it shows. The preview must have kept them apart.
    grey.GetModleBasePreview()->SetColor(Color());
    EXPECT_EQ(ModelColours(grey), own);
}

TEST_F(PetViewsGallery, Matchups) {
    PopupAttrUI::Instance().ShowUI(ePetAttributeType::ePAT_Normal);
    Settle();
    EXPECT_EQ(TextOf("PopupAttrUI/RightContainer/AttrSprite"), "Plain");
    // The button changes the right side of the window already open, so the name read from the same
    // node goes from Plain to Flame.
    Tap("PopupAttrUI/LeftContainer/AttrButton10");
    EXPECT_EQ(TextOf("PopupAttrUI/RightContainer/AttrSprite"), "Flame");
    EXPECT_TRUE(IsShown("PopupAttrUI/RightContainer/LContainer/Grid2X"));
    Shot("pet_matchups");
}

// Each window that refuses to part with a pet names the team that holds it back in words of its own.
TEST_F(PetViews, EveryTeamThatHoldsAPetBackHasWordsInEachRefusal) {
    constexpr auto kKinds = static_cast<std::uint32_t>(eCommonPetTeamType::eCPTC_Cnt);
    const Pets pets = StorePets(kKinds);
    MSG::MsgCommonPetTeamInfoSync sync;
    for (std::uint32_t kind = 0; kind < kKinds; ++kind) {
        sync.petTeamInfo.push_back(MakeRef<MSG::MsgCommonPetTeamInfo>());
        sync.petTeamInfo.back()->petTeamType = kind;
        // The pet at index kind is put in the team of that kind and in no other, so any refusal
        // comes from a single team.
        sync.petTeamInfo.back()->petTeamIds = {pets[static_cast<int>(kind)]->petObjId};
    }
    Receive(MSG_COMMONPETTEAM_INFO_SYNC, sync);
    int heldBack = 0;
    for (const Ref<MSG::MsgPetInfo>& pet : pets) {
        const auto refusal = static_cast<int>(PetMgr::Instance().IsCanDeletePet(pet->petObjId));
        // Zero means that the pet may go. Any other value is the number that ends the message keys
        // below, so a value of 3 asks for CantDeletePet3 and its three companions.
        if (refusal == 0) {
            continue;
        }
        ++heldBack;
        for (const char* refusals : {"CantDeletePet", "CantMergePet", "CantConvertPet", "CantReleasePet"}) {
            const std::string key = Format("{0}{1}", refusals, refusal);
            // A key without a message comes back unchanged, so getting the key itself means that
            // the words are missing.
            EXPECT_NE(MsgCfgTool::GetMessage(key), key);
        }
    }
    // If no team held a pet back, the loop would skip every pet and the test would pass without
    // having checked a message.
    EXPECT_GT(heldBack, 0);
}

TEST_F(PetViewsGallery, FormationSortsAndFilters) {
    StorePets(40);
    MSG::MsgCommonPetTeamInfoSync sync;
    sync.petTeamInfo.push_back(MakeRef<MSG::MsgCommonPetTeamInfo>());
    // Only six places count, so the trailing 5 is left out. Of the first six, 99 is no stored pet
    // and 0 is an empty place, which leaves 40, 37, 33 and 29 and gives the 4/6 below.
    sync.petTeamInfo[0]->petTeamIds = {40, 99, 37, 33, 29, 0, 5};
    Receive(MSG_COMMONPETTEAM_INFO_SYNC, sync);
    EXPECT_TRUE(CommonPetTeamMgr::Instance().IsCanPetDelete(40)) << "the guild boss team holds no pet back";
    ShowFormation(
        MakeRef<CommonFormationInfo>(eCommonPetTeamType::eCPTC_ConsortiaBoss, eFormationStyle::Normal), 6);
    EXPECT_EQ(TextOf("TypeOne/PetNumLabel"), "4/6");
    // The label is looked up once and read after each change, since sorting and filtering refill
    // the same cells.
    const Handle<Node> firstLevel = Find("PetScrollView/WrapContent")->Child(0)->Find("LvLabel");
    EXPECT_EQ(TextOf(firstLevel), "Lv40");
    RunFor(0.4F);
    Shot("formation");

    Tap("LeftContainer/SortTitleLabel/SortButton");
    Shot("formation_sort_menu");
    Tap("SortTitleLabel/Container/SortButton1");
    EXPECT_EQ(TextOf(firstLevel), "Lv1");

    Tap("LeftContainer/ClassifyLabel/SortButton");
    Settle();
    Tap("TopContainer/SelectButton");
    Tap("CenterContainer/SelectButton12");
    Shot("pet_classify");
    Tap("BlackMasking/NextButton");
    Settle();
    // The filter works on top of the order chosen before, so the first cell now shows the lowest
    // level among the pets that match.
    EXPECT_EQ(TextOf(firstLevel), "Lv6");
    EXPECT_TRUE(Shows("Filtered"));
    const Handle<Node> cells = Find("PetScrollView/WrapContent");
    for (int index = 0; index < cells->ChildCount(); ++index) {
        const Handle<Node> cell = cells->Child(index);
        // A cell that is on while its pet picture is off would be an empty frame, left from the
        // longer list before the filter.
        EXPECT_FALSE(cell->ActiveSelf() && !cell->Find("PetSprite")->ActiveSelf())
            << "cells past the last pet are hidden";
    }
}

TEST_F(PetViews, TheFormationListGoesBackToItsRestingPlaceOnlyWhenItRereadsThePets) {
    StorePets(40);
    const auto info =
        MakeRef<CommonFormationInfo>(eCommonPetTeamType::eCPTC_ConsortiaBoss, eFormationStyle::Normal);
    ShowFormation(info, 6);
    const Handle<Node> view = Find("LeftContainer/PetScrollView");
    // Scrolling moves the node and the clip offset in opposite directions, so both have to be back
    // in place. The small tolerance allows for rounding.
    const auto rests = [&view] {
        return glm::length(view->LocalPosition() - Vec3{-682, -79, 0}) < 0.01F &&
               glm::length(view->Get<Panel>()->ClipOffset() - Vec2{0, -5}) < 0.01F;
    };
    EXPECT_TRUE(rests());
    view->Get<ScrollView>()->ScrollTo(view->LocalPosition() + Vec3{0, 400, 0},
                                      view->Get<Panel>()->ClipOffset() - Vec2{0, 400});
    Tap("LeftContainer/SortButton");
    Settle();
    EXPECT_FALSE(rests()) << "a sort keeps the place";
    CommonFormationUI::Instance().SetVisible(false);
    Settle();
    // The same info is shown again, so the return to the resting place comes from opening the
    // window anew and not from different data.
    ShowFormation(info, 6);
    EXPECT_TRUE(rests());
}

TEST_F(PetViewsGallery, FormationWithReserve) {
    const Pets pets = StorePets(14);
    const auto info = MakeRef<CommonFormationInfo>(eFunctionTokenType{}, eFormationStyle::ContainReserve);
    // Levels run from 1 to 14, so the first list holds the three pets from 12 to 14 and the
    // reserve the seven from 1 to 7. The pets are captured by value, as the stored callbacks are
    // called later by the window.
    info->getEmbattlePetList = [=] { return pets.FindAll([](const auto& pet) { return pet->level > 11; }); };
    info->getPreparePetList = [=] { return pets.FindAll([](const auto& pet) { return pet->level < 8; }); };
    ShowFormation(info, 18);
    const std::string power = TextOf("TypeThree/CombatPowerSprite/NewLabel");
    Tap("TypeThree/TabContainer/TabButton2");
    EXPECT_EQ(TextOf("TypeThree/PetNumLabel"), "7/12");
    // The power was read before the tab was changed. Looking at the reserve must not alter it,
    // although other pets are now on show.
    EXPECT_EQ(TextOf("TypeThree/CombatPowerSprite/NewLabel"), power);
    Shot("formation_reserve");
}

}  // namespace
}  // namespace wm
