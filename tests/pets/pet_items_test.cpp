/*
 * Checks the rules of pet and skill items and the messages that their replies bring up. Some tests
 * ask whether an item fits, through the router with CanUse or straight at an effect with Effect;
 * others receive server replies and read which pet and skill the message names. A reply points at
 * its pet only by container and slot, so the pets have to be synced into the team or storage
 * first. The item rows live in a shared table and are removed after each test.
 */
#include "config/item_config.h"
#include "items/sample_items.h"
#include "items/use/item_use_mgr.h"
#include "pets/items/i_item.h"
#include "pets/items/pp_items.h"
#include "protocol/battle/fight_pet.pb.h"
#include "protocol/pets/item.pb.h"
#include "protocol/pets/item_use_result.pb.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/pet_growth.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/system/player.pb.h"
#include "support/game/window_test.h"
#include "support/log_check.h"

namespace wm {
namespace {

using enum eItemType;

constexpr int kCindlamb = 4;
constexpr int kBrookle = 7;
constexpr std::uint32_t kCatnap = 1013;
constexpr std::uint32_t kHeadlong = 1010;
// Player level 1 lets pets reach level 20.
constexpr std::uint32_t kLevelCap = 20;
constexpr std::uint32_t kFirstTestItem = 990001;

/// Pets of the sample species, items made for the case, and the router holding the item in use.
class PetItems : public test::WindowTest {
protected:
    PetItems() {
        MSG::MsgPlayerChangeLvSync level;
        level.toLv = 1;
        Receive(MSG_PLAYER_CHANGE_LV_SYNC, level);
    }

    // nextItemId is one past the last row added, so the loop removes exactly the rows of this
    // test.
    ~PetItems() override {
        for (std::uint32_t id = kFirstTestItem; id < nextItemId; ++id) {
            ItemConfigMgr::Instance().config.Remove(id);
        }
    }

    // Object ids are 70 plus the species, so Cindlamb gets 74 and Brookle 77. Talents start at
    // their top of 31, effort at 0, and the skill list is empty until a test fills it.
    static Ref<MSG::MsgPetInfo> MakePet(int species) {
        const auto pet = MakeRef<MSG::MsgPetInfo>();
        pet->petObjId = 70 + static_cast<std::uint64_t>(species);
        pet->petCfgId = static_cast<std::uint32_t>(species);
        pet->level = 5;
        pet->abilityType = 1;
        pet->charactersticType = 1;
        pet->individualValue = {31, 31, 31, 31, 31, 31};
        pet->effortValue = {0, 0, 0, 0, 0, 0};
        return pet;
    }

    static Ref<MSG::MsgPetSkillInfo> MakeSkill(std::uint32_t skillId, std::uint32_t curPP,
                                               std::uint32_t maxPP) {
        const auto skill = MakeRef<MSG::MsgPetSkillInfo>();
        skill->skillIndex = 1;
        skill->skillId = skillId;
        skill->curentPP = curPP;
        skill->maxPP = maxPP;
        return skill;
    }

    /// A bag item of that kind, which the router holds as the item in use.
    Ref<ItemConfig> UseItem(eItemType type, float param1, float param2 = 0,
                            eItemUseType use = eItemUseType::eIUST_ForPet) {
        const auto item = MakeRef<ItemConfig>();
        item->ID = nextItemId++;
        item->Name = "Test Item";
        item->ItemType = type;
        item->UseType = use;
        item->Param1 = param1;
        item->Param2 = param2;
        ItemConfigMgr::Instance().config.Set(item->ID, item);
        test::SyncItems({{item->ID, 1}});
        ItemUseMgr::Instance().SetItem(item);
        return item;
    }

    // Takes the path through the router, where the item's UseType counts too.
    static bool CanUse(const Ref<ItemConfig>& item, const Ref<MSG::MsgPetInfo>& pet) {
        return ItemUseMgr::Instance().IsCanUsePetItem(item, pet);
    }

    // Skips the router's checks and asks the effect itself. The result is dereferenced at once, so
    // the type must be one that has an effect.
    static const IItem& Effect(eItemType type) { return *ItemUseMgr::Instance().GetItem(type); }

    void PutInStorage(std::uint32_t slot, const Ref<MSG::MsgPetInfo>& pet) {
        MSG::MsgBagPetSync bag;
        bag.bagPetInfos.push_back(MakeRef<MSG::MsgBagPetInfo>());
        bag.bagPetInfos.back()->posIndex = slot;
        bag.bagPetInfos.back()->petInfo = pet;
        Receive(MSG_PET_BAG_INFO_SYNC, bag);
    }

    // Container 1 is the team and 2 the storage, and slot is the posIndex of the synced pet. The
    // result inside starts empty; a test whose message needs it fills it in.
    static Ref<MSG::MsgUseItemRes> Reply(const ItemConfig& item, std::uint32_t container,
                                         std::uint32_t slot) {
        const auto reply = MakeRef<MSG::MsgUseItemRes>();
        reply->isSuccess = true;
        reply->itemId = item.ID;
        reply->itemNumber = 1;
        reply->param1 = container;
        reply->param2 = slot;
        reply->itemUseResult = MakeRef<MSG::MsgItemUseResult>();
        return reply;
    }

    [[nodiscard]] bool ShowsSoon(std::string_view text) {
        return RunUntil([&] { return static_cast<bool>(Shows(text)); }, 3);
    }

    std::uint32_t nextItemId = kFirstTestItem;
};

TEST_F(PetItems, ValueItemsStopAtTheirLimits) {
    const auto pet = MakePet(kCindlamb);
    // Stat 2 is index 1 of effortValue, and the limit is 100. At 99 the item still fits although
    // its 10 points would pass the limit; at 100 there is nothing left to gain.
    const auto effort = UseItem(eIT_AddEffortValue, 2, 10);
    pet->effortValue[1] = 99;
    EXPECT_TRUE(CanUse(effort, pet));
    pet->effortValue[1] = 100;
    EXPECT_FALSE(CanUse(effort, pet));
    EXPECT_TRUE(ShowsSoon("Cindlamb has trained its Attack as far as it can go."));

    const auto shortRecord = MakePet(kCindlamb);
    // Index 1 lies past the end of this list, so the check has to refuse instead of reading it.
    shortRecord->effortValue = {0};
    EXPECT_FALSE(CanUse(effort, shortRecord)) << "a stat beyond the record's list";

    const auto cap = UseItem(eIT_BottleCap, 0);
    EXPECT_FALSE(CanUse(cap, pet));
    EXPECT_TRUE(ShowsSoon("Cindlamb's talents are already as bright as they get."));
    // One talent below 31 is enough for the cap to fit.
    pet->individualValue[4] = 30;
    EXPECT_TRUE(CanUse(cap, pet));
}

TEST_F(PetItems, LevelItemsStopAtThePlayersCap) {
    const auto pet = MakePet(kCindlamb);
    const auto candy = UseItem(eIT_AddPetLv, 1);
    pet->level = kLevelCap - 1;
    EXPECT_TRUE(CanUse(candy, pet));
    pet->level = kLevelCap;
    EXPECT_FALSE(CanUse(candy, pet));
    EXPECT_TRUE(ShowsSoon("has reached level 20"));
}

TEST_F(PetItems, AbilityItemsFitTheSpeciesAndItsKnacks) {
    const auto pet = MakePet(kCindlamb);
    EXPECT_FALSE(CanUse(UseItem(eIT_ChangePetAbility, 0), pet)) << "the species knows one ability";
    EXPECT_TRUE(ShowsSoon("Cindlamb knows no other knack."));

    // The first number is the species allowed, with 0 for any, and the second is the ability
    // taught.
    EXPECT_FALSE(CanUse(UseItem(eIT_ChangeSpecficPetAbility, kBrookle, 2), pet));
    EXPECT_TRUE(ShowsSoon("Only Brookle can use Test Item."));
    EXPECT_FALSE(CanUse(UseItem(eIT_ChangeSpecficPetAbility, kCindlamb, 1), pet));
    EXPECT_TRUE(ShowsSoon("Cindlamb already has the knack Banked Embers."));
    EXPECT_TRUE(CanUse(UseItem(eIT_ChangeSpecficPetAbility, 0, 4), pet));

    EXPECT_TRUE(CanUse(UseItem(eIT_ChangeSpecficPetDreamAbility, 0, 7), pet)) << "its hidden ability";
    // Ability 4 has just passed for the plain item; this kind accepts the hidden ability 7 and
    // refuses 4.
    EXPECT_FALSE(CanUse(UseItem(eIT_ChangeSpecficPetDreamAbility, 0, 4), pet));
    EXPECT_TRUE(ShowsSoon("Cindlamb cannot learn the knack Light Bones."));
}

TEST_F(PetItems, ShinyItemsRefuseShinyPetsOrHighRanks) {
    const auto pet = MakePet(kCindlamb);
    const auto dust = UseItem(eIT_ChangeShiny, 0);
    EXPECT_TRUE(CanUse(dust, pet));
    pet->isShiny = true;
    EXPECT_FALSE(CanUse(dust, pet));
    EXPECT_TRUE(ShowsSoon("This pet sparkles already."));

    // Cindlamb's training rank is 3; a shiny pet may take the tonic again.
    EXPECT_TRUE(CanUse(UseItem(eIT_ChangeShinyTrainTank, 3), pet));
    // The number is the highest rank allowed: rank 3 fits a limit of 3 but not one of 2.
    EXPECT_FALSE(CanUse(UseItem(eIT_ChangeShinyTrainTank, 2), pet));
    EXPECT_TRUE(ShowsSoon("Only pets of the second training rank or below can use it."));
}

TEST_F(PetItems, PowerPointItemsCheckTheSkill) {
    const IItem& potion = Effect(eIT_PPValue);
    EXPECT_TRUE(potion.CheckCanUseSkillItem(MakeSkill(kCatnap, 9, 10)));
    EXPECT_FALSE(potion.CheckCanUseSkillItem(MakeSkill(kCatnap, 10, 10)));
    EXPECT_TRUE(ShowsSoon("Catnap has all its power points."));
    EXPECT_FALSE(potion.CheckCanUseSkillItem(MakeSkill(4242, 1, 10))) << "a skill without a row";
    // The missing row is expected here, and the check above must log it exactly once.
    EXPECT_EQ(test::ExpectError("no config key 4242"), 1);

    // Catnap's own 10 points may grow to 16.
    const IItem& stretch = Effect(eIT_PPAddSkillMax);
    EXPECT_EQ(PPAddSkillMaxItem::getMaxTopPP(kCatnap), 16);
    // A maximum of 15 is one short of the top of 16, and at 16 nothing is left to raise.
    EXPECT_TRUE(stretch.CheckCanUseSkillItem(MakeSkill(kCatnap, 15, 15)));
    EXPECT_FALSE(stretch.CheckCanUseSkillItem(MakeSkill(kCatnap, 16, 16)));
    EXPECT_TRUE(ShowsSoon("Catnap is stretched as far as it goes."));
    EXPECT_FALSE(stretch.CheckCanUseSkillItem(Ref<MSG::FightPetSkill>(MakeRef<MSG::FightPetSkill>())));
}

TEST_F(PetItems, RaisingEveryMaximumNeedsASkillBelowItsTop) {
    const auto pet = MakePet(kCindlamb);
    const auto flask = UseItem(eIT_PPAddSkillMax, 20, 1);
    // With no skill there is none below its top, so an empty list gets the same answer as a fully
    // stretched one.
    EXPECT_FALSE(CanUse(flask, pet)) << "no skills at all";
    EXPECT_TRUE(ShowsSoon("Every skill of Cindlamb is stretched as far as it goes."));
    // Catnap is at its top, but Headlong at 35 is not, and one skill with room is enough.
    pet->skillInfo = {MakeSkill(kCatnap, 16, 16), MakeSkill(kHeadlong, 35, 35)};
    EXPECT_TRUE(CanUse(flask, pet));
    // For an item of this use type the pet passes even without skills, because the choice of a
    // skill has its own check.
    EXPECT_TRUE(
        CanUse(UseItem(eIT_PPAddSkillMax, 20, 0, eItemUseType::eIUST_ForPetSkill), MakePet(kCindlamb)))
        << "the skill check decides";
}

TEST_F(PetItems, RepliesNameThePetAtTheContainerAndSlotUsed) {
    const auto team = MakePet(kCindlamb);
    MSG::MsgTeamPetSync sync;
    sync.teamPetInfos.push_back(MakeRef<MSG::MsgTeamPetInfo>());
    sync.teamPetInfos.back()->posIndex = 2;
    sync.teamPetInfos.back()->petInfo = team;
    Receive(MSG_PET_TEAM_INFO_SYNC, sync);
    // Both pets sit at slot 2, one in the team and one in storage, so only the container tells
    // them apart.
    const auto stored = MakePet(kBrookle);
    stored->skillInfo = {MakeSkill(kCatnap, 1, 10)};
    PutInStorage(2, stored);

    const auto levels = UseItem(eIT_AddPetLv, 2);
    const auto reply = Reply(*levels, 2, 2);
    reply->itemUseResult->petAddLvInfo = MakeRef<MSG::MsgPetAddLvInfo>();
    reply->itemUseResult->petAddLvInfo->petId = stored->petObjId;
    reply->itemUseResult->petAddLvInfo->fromLv = 5;
    // The item is worth 2 levels but the reply tells of 5 to 6, and the message says 1, so the
    // rise is taken from the reply.
    reply->itemUseResult->petAddLvInfo->toLv = 6;
    Receive(MSG_USE_ITEM_RES, reply);
    EXPECT_TRUE(ShowsSoon("Brookle's level rose by 1!"));

    const auto drop = UseItem(eIT_PPPercent, 50, 0, eItemUseType::eIUST_ForPetSkill);
    // The result stays empty here, so the 50% in the message can only come from the item's Param1.
    Receive(MSG_USE_ITEM_RES, Reply(*drop, 2, 2));
    EXPECT_TRUE(ShowsSoon("Brookle's Catnap got back 50% of its power points."));
}

TEST_F(PetItems, TheMaximumRaiseTellsHowFarTheSkillWent) {
    const auto pet = MakePet(kCindlamb);
    pet->skillInfo = {MakeSkill(kCatnap, 1, 10)};
    MSG::MsgTeamPetSync sync;
    sync.teamPetInfos.push_back(MakeRef<MSG::MsgTeamPetInfo>());
    sync.teamPetInfos.back()->posIndex = 1;
    sync.teamPetInfos.back()->petInfo = pet;
    Receive(MSG_PET_TEAM_INFO_SYNC, sync);

    // Both replies find the same record with a maximum of 10, so the item's percentage decides the
    // wording: 60 percent of 10 brings the maximum to its top of 16, and 59 falls short.
    const auto little = UseItem(eIT_PPAddSkillMax, 59, 0, eItemUseType::eIUST_ForPetSkill);
    Receive(MSG_USE_ITEM_RES, Reply(*little, 1, 1));
    EXPECT_TRUE(ShowsSoon("Catnap can go a little further now."));
    const auto top = UseItem(eIT_PPAddSkillMax, 60, 0, eItemUseType::eIUST_ForPetSkill);
    Receive(MSG_USE_ITEM_RES, Reply(*top, 1, 1));
    EXPECT_TRUE(ShowsSoon("Catnap can go as far as it ever will."));
}

}  // namespace
}  // namespace wm
