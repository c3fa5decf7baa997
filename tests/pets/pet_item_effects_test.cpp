/*
 * Asks the item router which pets an item may be used on. A case registers a made-up item row,
 * holds it as the item in use, builds a pet record in memory and checks the answer and, where one
 * is due, the hint on screen. The friendship test also steps the presser that applies an item
 * press by press.
 */
#include "config/item_config.h"
#include "items/sample_items.h"
#include "items/use/item_use_mgr.h"
#include "pets/items/i_item.h"
#include "pets/items/item_pressers.h"
#include "pets/stats/pet_math.h"
#include "protocol/pets/item.pb.h"
#include "protocol/pets/item_use_result.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/train.pb.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

using enum eItemType;

constexpr int kCindlamb = 4;
constexpr std::uint32_t kFirstTestItem = 990101;

enum class Health : int { Full, Hurt, Fainted };

/// A Cindlamb in a chosen state of health, and an item of the case that the router holds.
class PetItemEffects : public test::WindowTest {
protected:
    // Removes the ids from kFirstTestItem up to, but not including, nextItemId. The table outlives
    // the fixture, so rows left behind would still be there for later tests.
    ~PetItemEffects() override {
        for (std::uint32_t id = kFirstTestItem; id < nextItemId; ++id) {
            ItemConfigMgr::Instance().config.Remove(id);
        }
    }

    static Ref<MSG::MsgPetInfo> MakePet(Health health, ePetStatus status) {
        const auto pet = MakeRef<MSG::MsgPetInfo>();
        pet->petObjId = 71;
        pet->petCfgId = kCindlamb;
        pet->level = 5;
        pet->star = 1;
        pet->intimacyLv = 1;
        pet->abilityType = 1;
        pet->charactersticType = 1;
        pet->individualValue = {31, 31, 31, 31, 31, 31};
        pet->effortValue = {0, 0, 0, 0, 0, 0};
        pet->intimacyAttrValue = {0, 0, 0, 0, 0, 0};
        for (int stat = 0; stat < 6; ++stat) {
            pet->petTrainInfo.push_back(MakeRef<MSG::MsgPetTrainInfo>());
        }
        // Full health is worked out from the record itself, so the fields above have to be filled
        // in first. Hurt is half of it, and 0 counts as fainted.
        const std::uint32_t full = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, pet);
        pet->hp = health == Health::Full ? full : health == Health::Hurt ? full / 2 : 0;
        pet->status = static_cast<std::uint32_t>(status);
        return pet;
    }

    // Each call takes a fresh id, so the fourteen cases of the health test register 990101 to
    // 990114.
    Ref<ItemConfig> UseItem(eItemType type, float param1, float param2) {
        const auto item = MakeRef<ItemConfig>();
        item->ID = nextItemId++;
        item->Name = "Test Item";
        item->ItemType = type;
        item->UseType = eItemUseType::eIUST_ForPet;
        item->Param1 = param1;
        item->Param2 = param2;
        ItemConfigMgr::Instance().config.Set(item->ID, item);
        test::SyncItems({{item->ID, 1}});
        ItemUseMgr::Instance().SetItem(item);
        return item;
    }

    std::uint32_t nextItemId = kFirstTestItem;
};

// What param1 and param2 mean depends on the type: a plain cure has its status code in param1, a
// cure potion has it in param2, behind the amount healed. An empty hint means that no message is
// checked.
struct EffectCase {
    const char* what;
    eItemType type;
    float param1;
    float param2;
    Health health;
    ePetStatus status;
    bool isUsable;
    const char* hint;
};

TEST_F(PetItemEffects, HealthItemsFitOnlyThePetsTheyHelp) {
    using enum ePetStatus;
    using enum Health;
    // A plain cure of code 6 is refused for a poisoned pet while a cure potion with the same code
    // is accepted, so the two kinds do not match codes in the same way.
    const EffectCase cases[] = {
        {"a potion on a hurt pet", eIT_HpValue, 20, 0, Hurt, ePS_Normal, true, ""},
        {"a potion on a whole pet", eIT_HpPercent, 50, 0, Full, ePS_Normal, false,
         "Cindlamb is already at full health."},
        {"a potion on a fainted pet", eIT_HpValue, 20, 0, Fainted, ePS_Normal, false, "has fainted"},
        {"a revive on a fainted pet", eIT_DyingHpPercent, 50, 0, Fainted, ePS_Normal, true, ""},
        {"a revive on a standing pet", eIT_DyingHpPercent, 50, 0, Hurt, ePS_Normal, false, "has not fainted"},
        {"a toxic cure potion on a whole poisoned pet", eIT_HpValueHeal, 20, 6, Full, ePS_Poison, true, ""},
        {"a burn cure potion on a whole poisoned pet", eIT_HpPercentHeal, 20, 1, Full, ePS_Poison, false,
         "cures nothing it has"},
        {"a cure potion on a hurt pet", eIT_HpValueHeal, 20, 1, Hurt, ePS_Normal, true, ""},
        {"a cure potion on a fainted pet", eIT_HpValueHeal, 20, 1, Fainted, ePS_Burn, false, "has fainted"},
        {"a poison cure on a toxic pet", eIT_Heal, 5, 0, Full, ePS_Toxic, true, ""},
        {"a toxic cure on a poisoned pet", eIT_Heal, 6, 0, Full, ePS_Poison, false, "cannot cure"},
        {"a cure-all on a sleeping pet", eIT_Heal, 0, 0, Full, ePS_Sleep, true, ""},
        {"a cure-all on a well pet", eIT_Heal, 0, 0, Full, ePS_Normal, false, "has nothing to cure"},
        {"a skill scroll from the bag", eIT_TM, 1012, 0, Full, ePS_Normal, false, "Scrolls are read"},
    };
    for (const EffectCase& test : cases) {
        const auto item = UseItem(test.type, test.param1, test.param2);
        const auto pet = MakePet(test.health, test.status);
        EXPECT_EQ(ItemUseMgr::Instance().IsCanUsePetItem(item, pet), test.isUsable) << test.what;
        if (*test.hint != '\0') {
            EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(Shows(test.hint)); }, 3)) << test.what;
        }
        // Lets the hint go before the next case. Two cases look for "has fainted", and an old
        // message still on screen could satisfy the wrong one.
        RunFor(4);
    }
}

TEST_F(PetItemEffects, FriendshipStopsAt255AndNeverInBattle) {
    const auto brush = UseItem(eIT_ChangeFriendship, 10, 0);
    const auto pet = MakePet(Health::Full, ePetStatus::ePS_Normal);
    pet->friendShip = 254;
    EXPECT_TRUE(ItemUseMgr::Instance().IsCanUsePetItem(brush, pet));
    FriendshipItemPresser presser;
    // The presser works on a clone. With 0 presses it still has 254; with 1 the brush's 10 would
    // make 264, which is held to 255, and CheckFinal then reports that nothing more fits.
    EXPECT_TRUE(presser.CanPressNext(brush, 0, pet));
    EXPECT_TRUE(presser.CheckFinal()) << "254 leaves room";
    EXPECT_TRUE(presser.CanPressNext(brush, 1, pet));
    EXPECT_EQ(presser.GetClonePetInfo()->friendShip, 255U) << "not 264";
    EXPECT_FALSE(presser.CheckFinal());

    pet->friendShip = 255;
    EXPECT_FALSE(ItemUseMgr::Instance().IsCanUsePetItem(brush, pet));
    // The battle overload gets an empty reference, so its refusal cannot depend on the pet's
    // friendship.
    EXPECT_FALSE(ItemUseMgr::Instance().GetItem(eIT_ChangeFriendship)->CheckCanUsePetItem(Ref<PetInfo>()));
}

}  // namespace
}  // namespace wm
