/*
 * Decides which improvements a pet can take right now, both for the red points and for callers
 * that want the player told why not. Each check first turns away what has no answer, such as a
 * null pet, a closed feature or a missing row, and does so silently. The conditions a player can
 * work on come next, and several checks pass them through a Refusal, which can show a hint. Their
 * order matters, since the first one that fails chooses the hint. Nothing is spent or changed on
 * the pet here.
 */
#include "pets/rules/pet_logic_tool.h"

#include <numeric>

#include "config/msg_cfg_tool.h"
#include "core/math_tool.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "net/server_time_mgr.h"
#include "pets/pet_mgr.h"
#include "pets/rules/pet_degree_tool.h"
#include "pets/rules/pet_owner.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_evolution_config.h"
#include "pets/tables/pet_intimacy_config.h"
#include "pets/tables/pet_train_break_config.h"
#include "pets/tables/pet_train_config.h"
#include "pets/tables/pet_train_item_config.h"
#include "pets/tables/pet_up_star_lv_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/boxes/hints_ui.h"

namespace wm {

namespace {

constexpr std::uint32_t kTopStar = 30;
// The total binds before the single limits do: two stats at 252 make 504, which leaves 6 points
// for all the others.
constexpr std::uint32_t kFullEffortTotal = 510;
constexpr std::uint32_t kFullEffort = 252;
constexpr std::string_view kAnyHour = "-1";

void ShowHint(const std::string& text, std::optional<Vec3> offset) {
    HintsUI& hints = HintsUI::Instance();
    hints.ShowString(text);
    // The offset is applied after the text is shown; without one the hint stays where ShowString
    // put it.
    if (offset) {
        hints.SetOffsetPos(offset->x, offset->y, offset->z);
    }
}

/// Answers false, and says why if it was asked to.
struct Refusal {
    // The fixed false lets a check end in `condition || refuse(...)`: the hint is reached only if
    // the condition fails, and the result is still right.
    template <class... Args>
    bool operator()(std::string_view messageKey, const Args&... args) const {
        if (isShowTip) {
            ShowHint(MsgCfgTool::GetMsgCfgFormat(messageKey, args...), offset);
        }
        return false;
    }

    bool isShowTip = false;
    std::optional<Vec3> offset;
};

/// The entry of a cost list for `index`, or its last one past its end.
int LastFor(const List<std::uint32_t>& costs, int index) {
    // With three costs, index 1 stays 1 and index 5 becomes 2. The list needs at least one entry,
    // as an empty one gives -1.
    return std::min(index, costs.Count() - 1);
}

// Reads the pet without a check, so callers test it for null first.
Ref<PetConfig> SpeciesOf(const Ref<MSG::MsgPetInfo>& pet) {
    return PetConfigMgr::Instance().GetConfig(pet->petCfgId);
}

bool IsEvolutionHour(std::string_view dayTime, const Refusal& refuse) {
    // Has to come before the split: "-1" would fall into an empty text and "1", and the empty half
    // would fail to parse.
    if (dayTime == kAnyHour) {
        return true;
    }
    const List<std::string> hours = Split(dayTime, '-');
    // A span that cannot be read refuses without a hint, as there are no hours to name.
    if (hours.size() != 2) {
        return false;
    }
    const std::optional<int> start = TryParse<int>(hours[0]);
    const std::optional<int> end = TryParse<int>(hours[1]);
    if (!start || !end) {
        return false;
    }
    const int hour = ServerTimeMgr::Instance().GetDateTime().Hour();
    // Goes by the server's hour, not the device's. The hint names the last hour inside the span,
    // so "6-18" is told as 6 and 17.
    return MathTool::IsInHourSpan(hour, *start, *end) || refuse("PetLogicTool_0", *start, *end - 1);
}

bool HasTrainingItem(const PetConfig& species) {
    const auto items = PetTrainItemConfigTool::GetByAttributeAndRank(species.FirstType(), species.Rank);
    // Owning one of the listed items is enough. Only the species' first type is looked at.
    return items && items->ItemId.Any(PetOwner::HasItem);
}

bool CanBreakStage(const MSG::MsgPetInfo& pet) {
    const MSG::MsgPetTrainDegreeInfo& stage = *pet.petTrainDegreeInfo;
    // A next cap of 0 means that no stage follows. The stage is read unchecked, so the caller must
    // have made sure that the pet has one.
    if (PetTrainConfigTool::GetNextMaxLevel(stage.degree, stage.subDegree) == 0) {
        return false;
    }
    const auto cost = PetTrainBreakConfigTool::GetByDegree(stage.degree, stage.subDegree);
    return cost && pet.star >= cost->StarLimit && PetOwner::HasGold(cost->CostGold);
}

}  // namespace

bool PetLogicTool::IsPetTeamHaveRedPoint() {
    // An empty place in the team does no harm, since a null pet answers false.
    return PetMgr::Instance().GetTeamAllPetInfo().Values().Any(IsPetHaveRedPoint);
}

bool PetLogicTool::IsPetHaveRedPoint(const Ref<MSG::MsgPetInfo>& pet) {
    // The null test must stay in front, because IsPetDegreeCanWearOrUp reads the pet at once.
    // IsCanReinforce has no part in the red point.
    return pet && (PetDegreeTool::IsPetDegreeCanWearOrUp(pet) || IsCanEvolved(pet) || IsCanLvUp(pet) ||
                   IsCanUpStar(pet) || IsCanWashIntimacy(pet) || IsCanTrain(pet) || IsCanAddEffortValue(pet));
}

bool PetLogicTool::IsCanLvUp(const Ref<MSG::MsgPetInfo>& pet, bool isShowTip, Vec3 tipOffset) {
    const std::optional<std::uint32_t> cap = PetOwner::PetLevelCap();
    if (!pet || !cap) {
        return false;
    }
    const Refusal refuse{isShowTip, tipOffset};
    // With a cap of 50, a pet at 49 goes on to the item check and one at 50 is refused.
    if (pet->level >= *cap) {
        return refuse("PetLogicTool_4");
    }
    return PetOwner::HasExpItem() || refuse("PetLogicTool_5");
}

bool PetLogicTool::IsCanUpStar(const Ref<MSG::MsgPetInfo>& pet, bool isShowTip, Vec3 tipOffset) {
    const Ref<PetConfig> species = pet && PetOwner::IsReinforceOpen() ? SpeciesOf(pet) : nullptr;
    if (!species) {
        return false;
    }
    const Refusal refuse{isShowTip, tipOffset};
    const auto step = PetUpStarLvConfigTool::GetStarByCfg(species->FirstType(), pet->star, pet->subStar);
    // A row with a level limit of 0 is treated like a missing one: there is no step to take from
    // here.
    if (!step || step->LvLimit == 0) {
        return refuse("PetLogicTool_1");
    }
    // Only the first entry of the cost list is asked for, unlike in IsCanReinforce, which needs
    // them all.
    if (!PetOwner::HasCost(step->NeedItem, step->ItemNumber, 0)) {
        return refuse("PetLogicTool_2");
    }
    if (!PetOwner::HasGold(step->CostGold)) {
        return refuse("LackGold");
    }
    return pet->level >= step->LvLimit || refuse("PetLogicTool_3");
}

bool PetLogicTool::IsCanReinforce(const Ref<MSG::MsgPetInfo>& pet) {
    if (!pet || !PetOwner::IsReinforceOpen() || pet->isEgg || pet->star >= kTopStar || !SpeciesOf(pet)) {
        return false;
    }
    // The row is that of the star to be reached, so a pet at star 4 is measured against row 5. The
    // kTopStar test above keeps this from going past 30.
    const auto step = PetUpStarLvConfigMgr::Instance().GetConfig(pet->star + 1);
    if (!step || pet->level < step->LvLimit || !PetOwner::HasAllCosts(step->NeedItem, step->ItemNumber)) {
        return false;
    }
    // A stored pet counts as its own material, as the material picker takes it.
    const auto isMaterial = [&](const Ref<MSG::MsgPetInfo>& other) {
        // Material must have exactly the pet's star, but may be of another species as long as that
        // species is known.
        return !other->isEgg && other->star == pet->star && SpeciesOf(other);
    };
    return PetMgr::Instance().GetAllPetInfo(false).FindAll(isMaterial).size() >= step->NeedPetNumber;
}

bool PetLogicTool::IsCanEvolved(const Ref<MSG::MsgPetInfo>& pet, bool isShowTip) {
    if (!pet || !PetOwner::IsEvolutionOpen() || pet->isEgg) {
        return false;
    }
    PetEvolutionConfigMgr& forms = PetEvolutionConfigMgr::Instance();
    const auto form = forms.GetConfig(pet->petCfgId, false);
    // Asking for the chain also puts it in order for the windows that show it.
    if (!form || forms.GetChainPetEvoCfgList(form->EvolutionChain).empty()) {
        return false;
    }
    // One reachable form is enough for a species that can evolve into several.
    return form->NextPetEvoCfgList.Any(
        [&](const auto& target) { return IsCanEvolved(pet, target, isShowTip); });
}

bool PetLogicTool::IsCanEvolved(const Ref<MSG::MsgPetInfo>& pet, const Ref<PetEvolutionConfig>& target,
                                bool isShowTip) {
    // Whether evolution is open and whether the pet is an egg is tested only in the overload
    // above, so a direct caller has to see to both.
    if (!pet || !target) {
        return false;
    }
    const Refusal refuse{isShowTip, std::nullopt};
    if (pet->level < target->NeedLv) {
        return refuse("PetUI_Evolution_LevelLow");
    }
    // Compares by value even when only one side is signed; with a plain `<`, a minimum of -1 could
    // turn into a huge number that no pet reaches.
    if (std::cmp_less(pet->friendShip, target->MinimumHappiness)) {
        return refuse("PetUI_Evolution_FriendshipLow");
    }
    if (!PetConfigMgr::Instance().GetConfig(target->ID)) {
        return false;
    }
    if (!PetOwner::HasAllCosts(target->ItemId, target->ItemNumber)) {
        return refuse("PetUI_Evolution_NoEnoughtMaterial");
    }
    // The hour comes last, so its hint appears only when waiting is all that is left to do.
    return IsEvolutionHour(target->DayTime, refuse);
}

bool PetLogicTool::IsCanTrain(const Ref<MSG::MsgPetInfo>& pet) {
    // A record without a training stage has nothing to read it from.
    if (!pet || !PetOwner::IsTrainOpen() || !pet->petTrainDegreeInfo) {
        return false;
    }
    const Ref<PetConfig> species = SpeciesOf(pet);
    // An item is required even when only a stage break is possible, since this test stands before
    // both.
    if (!species || !HasTrainingItem(*species)) {
        return false;
    }
    const MSG::MsgPetTrainDegreeInfo& stage = *pet->petTrainDegreeInfo;
    const std::uint32_t cap = PetTrainConfigTool::GetMaxLevel(stage.degree, stage.subDegree);
    // With a cap of 20, stats at 20, 20 and 18 are enough for true. Only when no stat is below the
    // cap is breaking the stage considered, which is why CanBreakStage does not look at the stats
    // itself.
    return pet->petTrainInfo.Any([&](const auto& stat) { return stat->level < cap; }) || CanBreakStage(*pet);
}

bool PetLogicTool::IsCanWashIntimacy(const Ref<MSG::MsgPetInfo>& pet, bool isShowTip, Vec3 tipOffset) {
    if (!pet || !PetOwner::IsIntimacyOpen()) {
        return false;
    }
    const Ref<PetIntimacyConfig> level = PetIntimacyConfigMgrTool::GetByIntimacyLv(pet->intimacyLv);
    if (!level) {
        return false;
    }
    const Refusal refuse{isShowTip, tipOffset};
    const auto locks = static_cast<int>(std::ranges::count(pet->intimacyAttrLock.Items(), true));
    // The wash price's place, past its list's end the last, also picks the lock price before it.
    const int price = LastFor(level->NeedItem, locks);
    if (!PetOwner::HasCost(level->NeedItem, level->ItemNumber, price)) {
        return refuse("PetLogicTool_2");
    }
    if (!PetOwner::HasGold(level->CostGold)) {
        return refuse("LackGold");
    }
    // Price 0 has no lock price before it, so the wash cost alone decides.
    if (price == 0 || PetOwner::HasCost(level->LockCostItem, level->LockItemNumber, price - 1)) {
        return true;
    }
    if (isShowTip) {
        Log::Info("{0}", price);
    }
    return refuse("PetLogicTool_7");
}

bool PetLogicTool::IsCanAddEffortValue(const Ref<MSG::MsgPetInfo>& pet) {
    // A sum of 509 still passes and 510 does not, whatever is left in the pool.
    if (!pet || std::accumulate(pet->effortValue.begin(), pet->effortValue.end(), 0U) >= kFullEffortTotal) {
        return false;
    }
    return std::ranges::any_of(kPetValueTypes, [&](ePetValueType stat) {
        const int index = StatIndex(stat);
        // The lists can be shorter than the set of stats, so both are tested before they are read.
        // Room and pool points must belong to the same stat: one at 252 with 10 in its pool does
        // not count, one at 100 with 1 does.
        return pet->effortValue.HasIndex(index) && pet->poolEffortValue.HasIndex(index) &&
               pet->effortValue[index] < kFullEffort && pet->poolEffortValue[index] != 0;
    });
}

}  // namespace wm
