/*
 * Checks the lookups built over the species table and the scenes found for a species' habitats.
 * The fixture first adds mega forms to the shared table and then runs Init, so that the order and
 * the groups take them in. The tests then ask the same dex for places, groups, base species and
 * names. The habitat test needs none of that and fills its own table.
 */
#include <gmock/gmock.h>

#include "pets/dex/pet_dex_config_mgr.h"
#include "pets/tables/pet_config.h"
#include "support/game/window_test.h"
#include "world/areas/area_config.h"

namespace wm {
namespace {

using testing::ElementsAre;

constexpr int kGlimmel = 16;
constexpr int kAurelume = 17;
// A form of Glimmel's dex number whose id is high enough to pass for a later dex number.
constexpr int kMegaGlimmel = 150016;
constexpr int kUnlistedMega = 150017;
// The sample game's own forms.
constexpr int kFrostBrookle = 10004;
constexpr int kMegaAurelume = 10017;

List<int> IdsOf(const List<Ref<PetConfig>>& rows) {
    List<int> ids;
    for (const Ref<PetConfig>& row : rows) {
        ids.push_back(row->ID);
    }
    return ids;
}

/// The sample species with a mega form of Glimmel, and one mega form that no species lists.
class PetDex : public test::WindowTest {
protected:
    PetDex() {
        auto& species = PetConfigMgr::Instance().config;
        const Ref<PetConfig> glimmel = species.Get(kGlimmel);
        glimmel->MegaID = {kMegaGlimmel};
        AddForm(kMegaGlimmel, glimmel->PetDex);
        // This form shares Aurelume's dex number, but no MegaID names it, so the search for its
        // base species must come back null.
        AddForm(kUnlistedMega, species.Get(kAurelume)->PetDex);
        dex.Init();
    }

    static void AddForm(int id, std::uint32_t petDex) {
        const auto form = MakeRef<PetConfig>(*PetConfigMgr::Instance().config.Get(kGlimmel));
        form->ID = id;
        form->PetDex = petDex;
        form->IsMega = true;
        // The copied row already holds Glimmel's MegaID, set just before; left in place, each form
        // would list 150016 as a mega of its own.
        form->MegaID = {};
        form->Name = "Mega " + form->Name;
        PetConfigMgr::Instance().config.Set(id, form);
    }

    PetDexConfigMgr& dex = PetDexConfigMgr::Instance();
};

TEST_F(PetDex, OrdersByDexNumberThenIdAndGroupsTheForms) {
    const List<int> order = IdsOf(dex.PetDexOrderList());
    EXPECT_EQ(dex.GetPetDexCount(), PetConfigMgr::Instance().config.Count());
    const List<int> firstGeneration(order.begin(), order.begin() + 16);
    // Under the key dex number * 100000 + id, Mega Glimmel's 150016 carries it one dex number on:
    // it sorts as id 50016 would there, so it follows 17 and 10017 and not 16.
    EXPECT_THAT(firstGeneration, ElementsAre(1, 2, 4, 5, 7, kFrostBrookle, 8, 10, 11, 13, 14, kGlimmel,
                                             kAurelume, kMegaAurelume, kMegaGlimmel, 19))
        << "the id adds to the dex number times 100000";
    const Ref<List<Ref<PetConfig>>> group = dex.GetSameDexPetListByPetCfgId(kGlimmel);
    ASSERT_TRUE(group);
    EXPECT_EQ(group, dex.GetSameDexPetListByPetCfgId(kMegaGlimmel)) << "one list for the whole group";
    EXPECT_THAT(IdsOf(*group), ElementsAre(kGlimmel, kMegaGlimmel)) << "a group apart in the order";
    EXPECT_FALSE(dex.GetSameDexPetListByPetCfgId(1)) << "a dex number of its own";
    const std::uint32_t glimmelDex = PetConfigMgr::Instance().config.Get(kGlimmel)->PetDex;
    // The index counts from zero in the whole order, forms included: Glimmel stands twelfth above,
    // so it is 11.
    EXPECT_EQ(dex.GetIndexByPetDex(glimmelDex), order.IndexOf(kGlimmel));
    EXPECT_EQ(dex.GetFirstPetConfigByPetDex(glimmelDex)->ID, kGlimmel);
    EXPECT_EQ(dex.GetIndexByPetDex(999), -1);
}

TEST_F(PetDex, FindsFormsAndNames) {
    EXPECT_EQ(dex.GetBasePetCfgBySuperPetId(kMegaGlimmel)->ID, kGlimmel);
    EXPECT_EQ(dex.GetBasePetCfgBySuperPetId(1)->ID, 1) << "a plain species is its own";
    EXPECT_FALSE(dex.GetBasePetCfgBySuperPetId(kUnlistedMega));
    EXPECT_THAT(IdsOf(*dex.GetMagePetCfgByPetId(kGlimmel)), ElementsAre(kMegaGlimmel));
    EXPECT_FALSE(dex.GetMagePetCfgByPetId(1));

    EXPECT_EQ(dex.GetPetCfgByPetName("Pebbit")->ID, 13);
    EXPECT_FALSE(dex.GetPetCfgByPetName("Pebbi")) << "names match whole";
    EXPECT_FALSE(dex.GetPetCfgByPetName(""));
    EXPECT_THAT(IdsOf(*dex.GetPetCfgsByContainName("muff")), ElementsAre(1, 2));
    // A search without a match still gives a list, though an empty one, whereas a species without
    // megas gets null above.
    EXPECT_TRUE(dex.GetPetCfgsByContainName("zzz")->empty());
    EXPECT_FALSE(dex.GetPetCfgsByContainName(""));
}

TEST_F(PetDex, NamesEachSceneOfAHabitatOnce) {
    auto& habitats = PetAreaPetConfigMgr::Instance().config;
    habitats.clear();
    // Row 4 comes back to scene 2 after row 3 has named scene 1, so dropping only neighbouring
    // repeats would give 2, 1, 2. The expected 2, 1 is not in the order of scene numbers either.
    for (const auto [id, scene, area] : {std::tuple(1U, 2U, 1U), {2U, 2U, 2U}, {3U, 1U, 4U}, {4U, 2U, 3U}}) {
        const auto row = MakeRef<PetAreaPetConfig>();
        row->ID = id;
        row->SceneId = scene;
        row->Area = area;
        row->PetId = kGlimmel;
        habitats.Set(id, row);
    }
    EXPECT_THAT(PetAreaPetConfigMgr::GetSceneIdListByPetId(kGlimmel), ElementsAre(2, 1));
    EXPECT_TRUE(PetAreaPetConfigMgr::GetSceneIdListByPetId(kAurelume).empty());
}

}  // namespace
}  // namespace wm
