/*
 * Counts a pet's runes by type and writes a line for each complete set, largest groups first, up
 * to kLineCount. Refresh keeps the set types it showed last time beside the new ones, and
 * IsSuitChanged compares the two, so its answer concerns the latest refresh. A different pet drops
 * the older list, so switching pets is not reported as a change.
 */
#include "runes/tab/rune_suit_info_container.h"

#include <algorithm>
#include <map>

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "protocol/pets/pet_info.pb.h"
#include "runes/rune_config.h"

namespace wm {
namespace {

struct TypeCount {
    eRuneTypeDef type;
    std::uint32_t count;
};

/// Most runes first, ties by type number.
List<TypeCount> CountByType(const MSG::MsgPetInfo& pet) {
    std::map<std::uint32_t, std::uint32_t> counts;
    for (const Ref<MSG::MsgRuneDataInfo>& rune : pet.runeData) {
        ++counts[rune->runeType];
    }
    // The map yields types in ascending number, so the groups enter the sort already in tie order.
    List<TypeCount> groups;
    for (const auto& [type, count] : counts) {
        groups.push_back({static_cast<eRuneTypeDef>(type), count});
    }
    groups.Sort([](const TypeCount& a, const TypeCount& b) { return a.count > b.count; });
    return groups;
}

}  // namespace

RuneSuitInfoContainer::RuneSuitInfoContainer(Handle<Node> node) : UIView(std::move(node)) {
    titleSprite = BindNode("TitleSprite");
    for (int number = 1; number <= kLineCount; ++number) {
        suitNameLabels.push_back(Bind<Label>(Format("SuitAddLabel{0}/NewLabel", number)));
        suitNumberLabels.push_back(Bind<Label>(Format("SuitAddLabel{0}", number)));
    }
}

void RuneSuitInfoContainer::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    if (!pet) {
        return;
    }
    if (pet->petObjId != petObjId) {
        petObjId = pet->petObjId;
        types = nullptr;
    }
    // The old list lives on as prevTypes. A new one is made instead of emptying the shared one,
    // which would leave nothing to compare with.
    prevTypes = types;
    types = MakeRef<List<eRuneTypeDef>>();
    int line = 0;
    for (const TypeCount& group : CountByType(*pet)) {
        const Ref<RuneTypeConfig> row = RuneTypeConfigMgr::Instance().GetConfig(group.type);
        // A set of 0 runes would count without end.
        if (!row || row->SuitNumber == 0) {
            continue;
        }
        // Whole sets only: 5 runes at 2 a set give 5 / 2 = 2 lines, and the odd rune counts for
        // nothing.
        for (std::uint32_t set = 0; set < group.count / row->SuitNumber && line < kLineCount; ++set, ++line) {
            suitNameLabels[line]->SetText(MsgCfgTool::GetMsgCfgFormat(
                "PetUI_Rune_SuitNameNumber", MsgCfgTool::GetRuneTypeName(group.type), row->SuitNumber));
            suitNumberLabels[line]->SetText(
                Format("{0} +{1}%", MsgCfgTool::GetRuneTypeSuitName(group.type), row->SuitPercent));
            types->push_back(group.type);
        }
    }
    titleSprite->SetActive(line > 0);
    for (; line < kLineCount; ++line) {
        suitNameLabels[line]->SetText("");
        suitNumberLabels[line]->SetText("");
    }
}

bool RuneSuitInfoContainer::IsSuitChanged() const {
    if (!prevTypes || !types) {
        return false;
    }
    // One set swapped for another counts as a change; going from two sets to one does not.
    return *types != *prevTypes && types->Count() >= prevTypes->Count();
}

}  // namespace wm
