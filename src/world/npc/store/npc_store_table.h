#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"

namespace wm {

/// A store table whose rows belong to NPCs: the rows by id, and each NPC's rows in table order.
template <class Row>
class NpcStoreTable : public ConfigTable<std::uint32_t, Row> {
public:
    /// Empty, logged, for an NPC that sells nothing.
    List<Ref<Row>> GetStoreConfigList(std::uint32_t npcId) const {
        const List<Ref<Row>>* rows = storeListDict.Find(npcId);
        if (!rows) {
            Log::Error("no config key {0}", npcId);
            return {};
        }
        return *rows;
    }

    OrderedMap<std::uint32_t, List<Ref<Row>>> storeListDict;

protected:
    void OnLoaded() override {
        storeListDict.clear();
        for (const Ref<Row>& row : this->config.Values()) {
            storeListDict[row->NpcId].push_back(row);
        }
    }
};

}  // namespace wm
