/*
 * Compares the ordered lists of modules and config tables with the classes that registered
 * themselves, and checks that the sample tables load and give each attribute a name.
 */
#include <gmock/gmock.h>

#include "app/config_tables.h"
#include "app/game_modules.h"
#include "config/attribute_config.h"
#include "config/msg_cfg_tool.h"
#include "core/game_mgr.h"
#include "support/game/tables.h"

namespace wm {
namespace {

// A class that registers under a name which no list has would silently never run.
TEST(OrderedLists, EveryRegisteredClassHasAPlace) {
    for (const std::string& name : GameMgr::ModuleClassNames()) {
        EXPECT_EQ(std::ranges::count(GameModuleOrder(), name), 1) << name;
    }
    const ConfigLists lists = ConfigTableOrder();
    for (const std::string& name : ConfigRegistry::HolderNames()) {
        const auto places = [&](auto list) {
            return std::ranges::count(list, name, &ConfigListEntry::holder);
        };
        // The holder must stand in exactly one of the two lists. A sum of 0 means it is in
        // neither, and 2 that it is listed twice.
        EXPECT_EQ(places(lists.preLoad) + places(lists.others), 1) << name;
    }
}

TEST(SampleTables, AllLoadWithoutAnError) {
    test::LoadAllSampleTables();
    ASSERT_EQ(AttributeConfigMgr::Instance().config.Count(), static_cast<int>(ePetAttributeType::ePAT_Cnt));
    for (const auto& [attribute, row] : AttributeConfigMgr::Instance().config) {
        EXPECT_NE(MsgCfgTool::GetAttributeTypeName(attribute), "");
    }
}

}  // namespace
}  // namespace wm
