#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "config/config_mgr_template.h"

namespace wm::test {

/// A table text from a header and rows whose cells are separated by "|" ("||" is an empty cell, "\\|" a bar).
/// "Name=value" in the header is the default of that column's empty or omitted cells.
std::string TableOf(std::string_view header, std::initializer_list<std::string_view> rows);

/// Replaces a table: `FillTable<EffectConfigMgr>("ID|EffectFolder|EffectName", {"1|hit|spark"})`.
template <class Holder>
void FillTable(std::string_view header, std::initializer_list<std::string_view> rows) {
    Holder::Instance().Fill(TableOf(header, rows), TypeName(typeid(Holder)));
}

/// Loads tables of the sample game by their paths, such as "Item" or "scene/npc", in the order given.
void LoadSampleTables(std::initializer_list<std::string_view> paths);

/// Loads every table that the game loads at start, the message texts among them.
void LoadAllSampleTables();

}  // namespace wm::test
