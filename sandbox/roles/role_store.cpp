/*
 * Keeps the roles in memory and mirrors them to a JSON file. `Of` opens the store on first use,
 * which reads the file and starts a timer that saves over and over; the destructor saves once
 * more. Without a state folder `file` stays empty, and saving does nothing.
 */
#include "sandbox/roles/role_store.h"

#include <nlohmann/json.hpp>

#include "engine/base/text.h"
#include "engine/io/files.h"
#include "sandbox/server/saved_file.h"

namespace wm::sandbox {
namespace {

constexpr char kFileName[] = "roles.json";
constexpr std::uint64_t kFirstRoleId = 100001;
constexpr double kSaveSeconds = 5;

List<Ref<Role>> ReadRoles(const std::filesystem::path& file) {
    List<Ref<Role>> roles;
    ReadSaved(file, [&](const nlohmann::json& json) {
        for (const nlohmann::json& entry : json) {
            roles.emplace_back(MakeRef<Role>())->Read(entry);
        }
    });
    return roles;
}

}  // namespace

RoleStore& RoleStore::Of(GameServer& server) {
    RoleStore& store = server.State<RoleStore>();
    if (!store.isOpen) {
        store.Open(server);
    }
    return store;
}

RoleStore::~RoleStore() {
    Guard("saving the sandbox's roles", [this] { Save(); });
}

Ref<Role> RoleStore::Find(std::uint64_t id) const {
    return roles.Find([&](const Ref<Role>& role) { return role->id == id; });
}

Ref<Role> RoleStore::FindByName(std::string_view name) const {
    return roles.Find([&](const Ref<Role>& role) { return EqualsIgnoreCase(role->name, name); });
}

Ref<Role> RoleStore::FindByAccount(std::uint64_t accountId, std::uint32_t serverId) const {
    return roles.Find(
        [&](const Ref<Role>& role) { return role->accountId == accountId && role->serverId == serverId; });
}

Ref<Role> RoleStore::Add() {
    const auto role = MakeRef<Role>();
    // The first role gets 100001, the next 100002. New roles go to the end and the file keeps the
    // order, so the last one has the highest id.
    role->id = roles.empty() ? kFirstRoleId : roles.back()->id + 1;
    roles.push_back(role);
    return role;
}

void RoleStore::Save() {
    if (file.empty()) {
        return;
    }
    nlohmann::json json = nlohmann::json::array();
    for (const Ref<Role>& role : roles) {
        role->Write(json.emplace_back());
    }
    // Bytes that are not valid UTF-8, in a name for instance, are replaced. By default `dump`
    // would throw, and no role would be saved.
    std::string text = json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text != savedText) {
        Files::WriteAtomically(file, text);
        savedText = std::move(text);
    }
}

void RoleStore::Open(GameServer& server) {
    if (const std::filesystem::path& folder = server.Setup().state; !folder.empty()) {
        roles = ReadRoles(folder / kFileName);
        // Set only after the read has succeeded. When that throws, `file` is still empty, so no
        // later save, the destructor's included, can overwrite the damaged file.
        file = folder / kFileName;
        SaveLater(server);
    }
    isOpen = true;
}

void RoleStore::SaveLater(GameServer& server) {
    server.After(kSaveSeconds, [this, &server] {
        // The next round is booked first, so a save that throws does not end the saving.
        SaveLater(server);
        Save();
    });
}

}  // namespace wm::sandbox
