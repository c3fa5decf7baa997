#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/list.h"

namespace wm {

/// One place in the order of loading: the class that holds a table, and the table's path.
struct ConfigListEntry {
    std::string_view holder;
    std::string_view path;
};

struct ConfigLists {
    /// What start-up needs at once.
    std::span<const ConfigListEntry> preLoad;
    std::span<const ConfigListEntry> others;
};

namespace ConfigRegistry {

using Loader = void (*)(std::string_view path);
using Forgetter = void (*)();

bool Register(std::string_view holder, Loader loader, Forgetter forgetter);
List<std::string> HolderNames();

/// Loads one entry. An error is logged and costs that table only.
void Load(const ConfigListEntry& entry);

/// Leaves every table as a new process has it, unloaded: for a test's end.
void ForgetAll();

template <class Holder>
void InitHolder(std::string_view path) {
    if constexpr (requires { Holder::Instance().Init(path); }) {
        Holder::Instance().Init(path);
    } else {
        Holder::Instance().Init();
    }
}

template <class Holder>
void ForgetHolder() {
    Holder::Instance() = Holder();
}

}  // namespace ConfigRegistry

/// Gives a table its place in the lists of app/config_tables.cpp, which call its `Init(path)`, or else its
/// `Init()`. One line in its source file, inside `namespace wm`.
#define WM_CONFIG_TABLE(Holder)                                                       \
    [[maybe_unused]] static const bool k##Holder##IsTable = ConfigRegistry::Register( \
        #Holder, &ConfigRegistry::InitHolder<Holder>, &ConfigRegistry::ForgetHolder<Holder>)

}  // namespace wm
