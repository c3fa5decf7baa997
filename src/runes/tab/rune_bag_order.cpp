/*
 * Collects the bag's runes of one type, keeps the first of any repeated id and sorts them by the
 * key from RuneTool, so that new runes lead.
 */
#include "runes/tab/rune_bag_order.h"

#include <string>
#include <unordered_set>

#include "protocol/pets/rune_bag.pb.h"
#include "runes/rune_mgr.h"
#include "runes/rune_tool.h"

namespace wm {

List<BagRune> RunesOfType(eRuneTypeDef type) {
    List<BagRune> runes;
    std::unordered_set<std::string> seen;
    for (const auto& [index, entry] : RuneMgr::Instance().GetAllRuneData()) {
        const Ref<MSG::MsgRuneDataInfo>& rune = entry->runeData;
        // The list is keyed by id, so a repeated id shows once.
        if (rune->runeType == static_cast<std::uint32_t>(type) && seen.insert(rune->runeId).second) {
            // The key is taken once per rune, so the sort need not look up the new mark at each
            // comparison.
            runes.push_back({index, rune, RuneTool::GetRuneSortIndex(*rune)});
        }
    }
    runes.Sort([](const BagRune& a, const BagRune& b) { return a.sortKey > b.sortKey; });
    return runes;
}

}  // namespace wm
