/*
 * Opens the species window for two known species and checks its tabs against the test tables:
 * skills by level, machines, egg groups, types and base stats. The fixture holds the window
 * singleton, and its tests open it with ShowUI and settle before they look up nodes. Further tests
 * take the pieces apart: the radar's mesh is built directly from numbers, the shared plane asset
 * is loaded through the preview manager, and a script class stands in for a page.
 */
#include "assets/local_asset_mgr.h"
#include "engine/base/format.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "engine/scene/prefab.h"
#include "hotupdate/il_app.h"
#include "pets/species/pet_container.h"
#include "pets/species/pet_info_container.h"
#include "pets/species/pet_info_ui.h"
#include "pets/tables/pet_config.h"
#include "quests/guide/guide_config.h"
#include "quests/guide/guide_mgr.h"
#include "support/game/window_test.h"
#include "world/preview/ability_plane_preview.h"
#include "world/preview/model_preview_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kCindlamb = 4;
constexpr std::uint32_t kKilnram = 5;

/// The children of a tab's list that show a skill, in the grid's order.
class SpeciesInfo : public test::WindowTest {
protected:
    List<std::string> Rows(std::string_view tab) const {
        List<std::string> names;
        // The grid can hold rows that are switched off, so only active ones count as listed.
        for (const Handle<Node>& row : Find(Format("RightContainer/{0}/ScrollView/Grid", tab))->Children()) {
            if (row->ActiveSelf()) {
                names.push_back(row->Name());
            }
        }
        // Sorting makes the result independent of child order. Text order equals level order
        // because the names are padded to three digits: "006" comes before "010", whereas "6"
        // would come after "10".
        names.Sort([](const std::string& lhs, const std::string& rhs) { return lhs < rhs; });
        return names;
    }

    PetInfoUI& window = PetInfoUI::Instance();
};

TEST_F(SpeciesInfo, ListsTheSkillsOfASpeciesByLevelAndByMachine) {
    window.ShowUI(kCindlamb, ePetType::ePT_Normal);
    Settle();
    RunFor(0.4F);
    ASSERT_TRUE(window.IsVisible());
    EXPECT_TRUE(IsShown("LeftContainer/PetBaseInfoContainer"));
    EXPECT_EQ(TextOf("PetBaseInfoContainer/TopContainer/NameLabel"), "Cindlamb");
    ASSERT_TRUE(IsShown("RightContainer/PetInfoContainer")) << "the species tab opens first";
    Tap("TabContainer/SkillButton");
    EXPECT_TRUE(IsShown("RightContainer/PetSkillContainer"));
    EXPECT_EQ(Rows("PetSkillContainer"), (List<std::string>{"001", "001", "006", "010", "015", "024"}))
        << "the first skills at level 1, the rest at their levels";
    EXPECT_EQ(TextOf("PetSkillContainer/ScrollView/Grid/006/LevelLabel"), "6") << "the bare number";
    EXPECT_TRUE(Find("PetSkillContainer/ScrollView/Grid/006/AttrBgSprite")
                    ->Get<Sprite>()
                    ->SpriteName()
                    .starts_with("Petxy"))
        << "a type plate behind the type name";
    ShotAtEveryShape("species_skills");

    // The first child is tapped through its node, since two rows are named "001" and a path could
    // not tell them apart.
    Tap(Find("PetSkillContainer/ScrollView/Grid")->Children().front()->Find("InfoButton"));
    EXPECT_TRUE(IsShown("PetSkillContainer/ScrollView/PetSkillMoreInfoContainer"));
    // The description is closed through its blur button before the next tab is tapped.
    Tap("PetSkillMoreInfoContainer/BlurButton");

    Tap("TabContainer/StudyButton");
    EXPECT_TRUE(IsShown("RightContainer/StudyContainer"));
    EXPECT_FALSE(IsShown("RightContainer/PetSkillContainer"));
    ShotAtEveryShape("species_machines");
    Tap("TabContainer/EggButton");
    EXPECT_FALSE(Rows("EggContainer").empty());
    // The lists glide after a fill, so their positions are read only once a second has passed.
    RunFor(1);
    // The first element spells out std::pair so that the type of the list can be deduced; the
    // braces after it then convert to the same type.
    for (const auto& [tab, y] : {std::pair{"PetSkillContainer", 278.0F}, {"EggContainer", 197.0F}}) {
        const Vec3 rest = Find(Format("RightContainer/{0}/ScrollView", tab))->LocalPosition();
        EXPECT_NEAR(rest.x, 352, 0.5F) << tab;
        EXPECT_NEAR(rest.y, y, 0.5F) << tab << ": where a fill glides the list";
    }
    ShotAtEveryShape("species_hatching");
}

TEST_F(SpeciesInfo, ASkillDescriptionOpensAtOneHeightHoweverFarTheListIsScrolled) {
    window.ShowUI(kCindlamb, ePetType::ePT_Normal);
    Settle();
    Tap("TabContainer/SkillButton");
    // Looked up by row name at each call, so the same row is tapped before and after the scroll.
    const auto infoOf = [this](std::string_view row) {
        return Find("PetSkillContainer/ScrollView/Grid")->Find(Format("{0}/InfoButton", row));
    };
    const auto popUp = [this] { return Find("PetSkillContainer/ScrollView/PetSkillMoreInfoContainer"); };
    Tap(infoOf("006"));
    ASSERT_TRUE(IsShown(popUp()));
    // The height is taken with Position, not LocalPosition, because the description hangs below
    // the scroll view and its local height changes when the list moves.
    const float unscrolled = popUp()->Position().y;
    Tap("PetSkillMoreInfoContainer/BlurButton");

    Find("PetSkillContainer/ScrollView")->Get<ScrollView>()->MoveRelative({0, 40});
    Tap(infoOf("006"));
    ASSERT_TRUE(IsShown(popUp()));
    EXPECT_NEAR(popUp()->Position().y, unscrolled, 0.5F);
    const float scrolled = Find("PetSkillContainer/ScrollView")->LocalPosition().y;
    EXPECT_NEAR(popUp()->LocalPosition().x, 160, 0.5F);
    // The local height makes up for the scroll. With the view at y 318, for example, the
    // description sits at -418, and the two add up to -100 whatever the scroll.
    EXPECT_NEAR(popUp()->LocalPosition().y, -100 - scrolled, 0.5F);
}

TEST_F(SpeciesInfo, PassingGuideStepTenClosesASkillDescription) {
    window.ShowUI(kCindlamb, ePetType::ePT_Normal);
    Settle();
    Tap("TabContainer/SkillButton");
    Tap(Find("PetSkillContainer/ScrollView/Grid")->Find("006/InfoButton"));
    const test::Target popUp = "PetSkillContainer/ScrollView/PetSkillMoreInfoContainer";
    // Step 9 has to come first: it must leave the description open, so that step 10 is then seen
    // to close it.
    for (const std::uint32_t id : {9U, 10U}) {
        auto step = MakeRef<GuideConfig>();
        step->ID = id;
        GuideMgr::Instance().OnPassedGuideConfig(step);
        EXPECT_EQ(IsShown(popUp), id != 10) << "step " << id;
    }
}

// Returns the fill from 0 to 1 of one stat's bar; stat is the number in the title label's node
// name.
float BarOf(const SpeciesInfo& test, int stat) {
    return test.Get<ProgressBar>(Format("PetInfoContainer/AttrTitleLabel{0}/ProgressBar", stat))->Value();
}

// Returns the local x of the node itself, not of its left edge, so callers add half widths where
// they need an edge.
float LeftOf(const SpeciesInfo& test, std::string_view path) {
    return test.Find(Format("PetInfoContainer/AttrContainer/{0}", path))->LocalPosition().x;
}

TEST_F(SpeciesInfo, ShowsTypesAbilityEggGroupsAndBaseStatsOfTheForm) {
    window.ShowUI(kKilnram, ePetType::ePT_Normal);
    Settle();
    RunFor(0.4F);
    EXPECT_TRUE(IsShown("AttrContainer/AttrSprite1"));
    EXPECT_TRUE(IsShown("AttrContainer/AttrSprite2"));
    EXPECT_EQ(TextOf("AttrSprite2/AttrLabel"), "Earth");
    const float afterTwoIcons = LeftOf(*this, "AttrButton");
    // Half the icon is 28, the gap is 10 and half the button is 28, so the button's centre lies 66
    // to the right of the second icon's.
    EXPECT_NEAR(afterTwoIcons, LeftOf(*this, "AttrSprite2") + 28 + 10 + 28, 0.5F)
        << "10 after the icon's right edge, by the button's half width";
    EXPECT_TRUE(IsShown("AbilityContainer/Ability1Button"));
    EXPECT_FALSE(IsShown("AbilityContainer/Ability2Button")) << "the second ability is never shown";
    EXPECT_FALSE(IsShown("AbilityContainer/Info2Button"));
    EXPECT_EQ(TextOf("EggContainer/Button/Label"), "Meadow.");
    EXPECT_EQ(TextOf("PetTypeContainer/Button/Label"), "Normal");
    EXPECT_EQ(TextOf("TotalContainer/NumLabel"), "480");
    EXPECT_EQ(TextOf("AttrTitleLabel2/NumberLabel"), "94");
    // Each stat has its own full scale: 94 of 190 fills just under half of the second bar, and 80
    // of 160 exactly half of the sixth.
    EXPECT_FLOAT_EQ(BarOf(*this, 2), 94.0F / 190);
    EXPECT_FLOAT_EQ(BarOf(*this, 6), 80.0F / 160);
    EXPECT_TRUE(IsShown("AttrValueSprite/AbilityTexture")) << "the radar";

    Tap("PetInfoContainer/Container/InfoButton");
    EXPECT_TRUE(IsShown("PetInfoContainer/AttrMoreInfoContainer"));
    Tap("PetInfoContainer/AttrMoreInfoContainer/BlurButton");
    Tap("AbilityContainer/EggContainer/InfoButton");
    EXPECT_TRUE(IsShown("PetInfoContainer/EggGroupInfoContainer"));
    Tap("EggGroupInfoContainer/BlurButton");
    EXPECT_FALSE(IsShown("PetInfoContainer/EggGroupInfoContainer"));

    // The same window is closed and opened again for another species, so anything left from the
    // two-type species would show up in the checks below.
    window.SetVisible(false);
    window.ShowUI(kCindlamb, ePetType::ePT_Shiny);
    Settle();
    RunFor(0.4F);
    EXPECT_FALSE(IsShown("AttrContainer/AttrSprite2")) << "a single type";
    EXPECT_LT(LeftOf(*this, "AttrButton"), afterTwoIcons) << "the chart button follows the first icon";
    EXPECT_EQ(TextOf("PetTypeContainer/Button/Label"), "Shiny");
    // The same species totals 320 in its normal form, as the next test shows, so 349 can't come
    // from the normal columns.
    EXPECT_EQ(TextOf("TotalContainer/NumLabel"), "349") << "the shiny columns";
    EXPECT_EQ(TextOf("AttrTitleLabel6/NumberLabel"), "63");
}

TEST_F(SpeciesInfo, ASpeciesWithoutTypesOrAbilitiesShowsTheRest) {
    // The record is edited in place before the window opens, so the page is filled from the
    // emptied lists.
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(static_cast<int>(kCindlamb));
    species->Type.clear();
    species->Ability.clear();
    // 99 has no name in the tables. A full stop follows each group's name, known or not, so the
    // three groups give "Beast.", "Wyrm." and a lone ".".
    species->EggGroup = {ePetEggGroupType::ePEGT_Monster, ePetEggGroupType::ePEGT_Dragon,
                         ePetEggGroupType{99}};
    window.ShowUI(kCindlamb, ePetType::ePT_Normal);
    Settle();
    RunFor(0.4F);
    EXPECT_FALSE(IsShown("AttrContainer/AttrSprite1"));
    EXPECT_FALSE(IsShown("AbilityContainer/Ability1Button"));
    EXPECT_EQ(TextOf("EggContainer/Button/Label"), "Beast.Wyrm..") << "an unknown group has no name";
    // The stats don't depend on the lists emptied above, so the normal total still appears.
    EXPECT_EQ(TextOf("TotalContainer/NumLabel"), "320");
}

using SpeciesInfoGallery = SpeciesInfo;

TEST_F(SpeciesInfoGallery, SpeciesTab) {
    window.ShowUI(kKilnram, ePetType::ePT_Normal);
    Settle();
    RunFor(0.4F);
    ShotAtEveryShape("species_info");
    Tap("AbilityContainer/EggContainer/InfoButton");
    // One picture is enough for the pop-up; the page beneath it has been taken at every shape
    // already.
    Shot("species_info_egg_groups");
}

TEST(AbilityRadar, IsAFanOfClampedValuesAroundTheCentre) {
    // Two axes enclose no area, so the result is an empty optional and not an empty mesh.
    EXPECT_FALSE(UIAbilityEffect::BuildRadar({1, 1}, 100, 90)) << "fewer than three axes draw nothing";
    // Four axes lie 90 degrees apart, and 100 is the radius. The values cover a plain one, one to
    // clamp down to 1, one to clamp up to 0 and one exactly on the rim.
    const std::optional<Mesh::Data> shape = UIAbilityEffect::BuildRadar({0.5F, 2, -1, 1}, 100, 90);
    ASSERT_TRUE(shape);
    // One vertex for the centre and one for each of the four axes.
    ASSERT_EQ(shape->vertices.size(), 5U);
    // Positions come out of floating-point trigonometry, so they are compared by distance and not
    // for equality.
    const auto near = [](Vec3 at, Vec3 expected) { return glm::distance(at, expected) < 1e-3F; };
    EXPECT_TRUE(near(shape->vertices[0].position, {0, 0, 0}));
    // 0.5 of the radius 100 gives 50. The next axis lies to the left, so the axes run
    // counter-clockwise.
    EXPECT_TRUE(near(shape->vertices[1].position, {0, 50, 0})) << "the first axis points up";
    EXPECT_TRUE(near(shape->vertices[2].position, {-100, 0, 0})) << "a value above 1 reaches the rim";
    EXPECT_TRUE(near(shape->vertices[3].position, {0, 0, 0})) << "a negative value stays at the centre";
    EXPECT_TRUE(near(shape->vertices[4].position, {100, 0, 0}));
    // Each triangle is the centre, the next axis, then the current one, which winds clockwise with
    // y up. The final 0, 1, 4 wraps round from the fourth axis to the first.
    EXPECT_EQ(shape->indices, (std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2, 0, 4, 3, 0, 1, 4}))
        << "the last axis joins the first";
}

TEST_F(SpeciesInfo, TheRadarIsTheSharedPlaneAsset) {
    window.ShowUI(kKilnram, ePetType::ePT_Normal);
    Settle();
    const Handle<TextureWidget> texture =
        Find("RightContainer/PetInfoContainer/AttrValueSprite/AbilityTexture")->Get<TextureWidget>();
    // The test makes a preview of its own on the window's texture, so it has to close it itself at
    // the end.
    Ref<ModelBasePreview> preview = ModelPreviewMgr::Instance().CreateModelPreview(
        AbilityPlanePreview::GetCreateModelPreviewInfo(texture, 128, 120), 1);
    // The manager returns the base type; the cast gives null if the request produced another kind
    // of preview, which the assertion catches.
    const Ref<AbilityPlanePreview> radar = preview.As<AbilityPlanePreview>();
    ASSERT_TRUE(radar);
    const Handle<UIAbilityEffect> effect = radar->GetAbilityEffect();
    ASSERT_TRUE(effect) << "the plane comes from the shared asset";
    EXPECT_EQ(effect->Scale, 120) << "the request's first parameter is the radius";
    const Ref<Material> surface = effect->GetNode()->Get<MeshRenderer>()->SharedMaterial();
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->GetShading(), Shading::Unlit);
    EXPECT_EQ(surface->blend, MaterialBlend::Alpha);
    constexpr Color kTint{1, 0, 0, 0.5F};
    radar->SetColor(kTint);
    // The material is fetched again, not read through surface, so the check sees whatever the
    // renderer uses after the tint.
    EXPECT_EQ(effect->GetNode()->Get<MeshRenderer>()->SharedMaterial()->GetColor("_Color"), kTint);
    // The asset is loaded separately to compare its own material: a tint written there would
    // colour each radar made from it afterwards.
    const Ref<Prefab> asset = LocalAssetMgr::Instance().LoadUIPrefabGO("AbilityPlane");
    ASSERT_TRUE(asset);
    EXPECT_NE(asset->Root()->Get<MeshRenderer>()->SharedMaterial()->GetColor("_Color"), kTint)
        << "a tint stays with its own radar";
    ModelPreviewMgr::Instance().Close(preview);
}

TEST_F(SpeciesInfo, ClosingBeforeTheModelIsShownDoesNotCancelIt) {
    window.ShowUI(kCindlamb, ePetType::ePT_Shiny);
    // Hidden at once, with no settling in between, so the close comes before the work that ShowUI
    // started has finished.
    window.SetVisible(false);
    Settle();
    RunFor(0.5F);
    // ActiveSelf reads the node's own flag. The window above it is closed, so asking whether the
    // node is visible would not answer the question.
    EXPECT_TRUE(Find("LeftContainer/PetBaseInfoContainer")->ActiveSelf());
}

TEST(SpeciesPages, AScriptPageIsReachedThroughItsAdaptor) {
    // The script page keeps the ID it last showed and reports itself valid only for that ID with
    // pet type 1, which is the shiny form here.
    ASSERT_TRUE(ILApp::Instance().Start(R"(
        local Page = class("Hot.NotesPage", IPetInfoContainer)
        function Page:Refresh(data) self.shownId = data.petCfg.ID end
        function Page:IsVaild(data) return self.shownId == data.petCfg.ID and data.petType == 1 end
        function Page:Clear() self.shownId = nil end)"));
    // The class is declared as "Hot.NotesPage" but created by the name without its prefix.
    const Ref<IPetInfoContainer> page = ILApp::Instance().CreateILObject<IPetInfoContainer>("NotesPage");
    ASSERT_TRUE(page);
    auto species = MakeRef<PetConfig>();
    species->ID = kKilnram;
    const auto shiny = MakeRef<PetInfoContainerData>(species, ePetType::ePT_Shiny);
    // Nothing has been refreshed yet, so shownId is nil and matches no species.
    EXPECT_FALSE(page->IsVaild(shiny));
    page->Refresh(shiny);
    EXPECT_TRUE(page->IsVaild(shiny));
    // The species is the same and only the form differs, which shows that both fields of the data
    // reach the script.
    EXPECT_FALSE(page->IsVaild(MakeRef<PetInfoContainerData>(species, ePetType::ePT_Normal)));
    page->Clear();
    EXPECT_FALSE(page->IsVaild(shiny));
    // The script defines no SetVisible, so this call has to get through without one.
    page->SetVisible(true);
}

}  // namespace
}  // namespace wm
