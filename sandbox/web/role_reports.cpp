#include "sandbox/web/role_reports.h"

#include <nlohmann/json.hpp>

#include "engine/io/files.h"
#include "sandbox/server/saved_file.h"

namespace wm::sandbox {
namespace {

using Fields = std::map<std::string, std::string>;

std::pair<std::string, std::string> KeyOf(const WebParams& report) {
    return {report.At("accountId"), report.At("serverId")};
}

std::vector<Fields> Read(const std::filesystem::path& file) {
    std::vector<Fields> all;
    if (!file.empty()) {
        ReadSaved(file, [&](const nlohmann::json& json) { json.get_to(all); });
    }
    return all;
}

}  // namespace

RoleReports::RoleReports(std::filesystem::path file) : file(std::move(file)) {
    for (const Fields& fields : Read(this->file)) {
        WebParams report;
        for (const auto& [key, value] : fields) {
            report.Set(key, value);
        }
        if (report.Find("accountId") && report.Find("serverId")) {
            reports[KeyOf(report)] = std::move(report);
        }
    }
}

void RoleReports::Keep(const WebParams& report) {
    reports[KeyOf(report)] = report;
    Save();
}

const WebParams* RoleReports::Find(const std::string& accountId, const std::string& serverId) const {
    const auto found = reports.find({accountId, serverId});
    return found == reports.end() ? nullptr : &found->second;
}

void RoleReports::Save() const {
    if (file.empty()) {
        return;
    }
    nlohmann::json all = nlohmann::json::array();
    for (const auto& [key, report] : reports) {
        Fields fields;
        for (const auto& [name, value] : report) {
            fields[name] = value;
        }
        all.push_back(fields);
    }
    Files::WriteAtomically(file, all.dump(2));
}

}  // namespace wm::sandbox
