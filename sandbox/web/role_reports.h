#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "login/web/web_params.h"

namespace wm::sandbox {

/// What the client last reported of each role, by account and server. Kept in a file, so that after a restart
/// the back end still knows on which servers a player has a role.
class RoleReports {
public:
    /// Without a file nothing is saved. A damaged file is an error, and is kept aside.
    explicit RoleReports(std::filesystem::path file = {});

    /// Replaces the report of the role named by its "accountId" and "serverId".
    void Keep(const WebParams& report);

    /// Nothing when the account has no role on that server.
    const WebParams* Find(const std::string& accountId, const std::string& serverId) const;

private:
    void Save() const;

    std::filesystem::path file;
    std::map<std::pair<std::string, std::string>, WebParams> reports;
};

}  // namespace wm::sandbox
