#pragma once

#include "sandbox/roles/role.h"
#include "sandbox/server/game_server.h"

namespace wm::sandbox {

/// Every role, online or not, kept in "roles.json". For the server's thread only.
class RoleStore {
public:
    /// Reads the file on first use. Throws when that is damaged, and leaves it as it is.
    static RoleStore& Of(GameServer& server);

    ~RoleStore();

    const List<Ref<Role>>& All() const { return roles; }

    /// These are empty when there is no such role.
    Ref<Role> Find(std::uint64_t id) const;
    Ref<Role> FindByName(std::string_view name) const;
    Ref<Role> FindByAccount(std::uint64_t accountId, std::uint32_t serverId) const;

    /// A role with nothing but a new id.
    Ref<Role> Add();

    /// Happens by itself every few seconds, when a role leaves, and at the end.
    void Save();

private:
    void Open(GameServer& server);
    void SaveLater(GameServer& server);

    List<Ref<Role>> roles;
    bool isOpen = false;
    std::filesystem::path file;
    std::string savedText;
};

}  // namespace wm::sandbox
