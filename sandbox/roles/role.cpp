/*
 * Turns a role into one JSON object and back: its plain members by name, with the features' parts
 * beside them under "sections".
 */
#include "sandbox/roles/role.h"

#include "sandbox/roles/saved.h"

namespace wm::sandbox {
namespace {

constexpr char kSections[] = "sections";

WM_SANDBOX_SAVED(Role, id, accountId, serverId, name, sex, level, exp, headImage, avatar, createdAt);

}  // namespace

void Role::Write(nlohmann::json& json) const {
    to_json(json, *this);
    nlohmann::json& sections = json[kSections] = nlohmann::json::object();
    for (const auto& [sectionName, part] : parts) {
        // A part in use is written from its live value. One that no feature asked for goes back as
        // it was read, so saving loses nothing of it.
        if (part.write) {
            part.write(sections[sectionName]);
        } else if (part.stored) {
            sections[sectionName] = *part.stored;
        }
    }
}

void Role::Read(const nlohmann::json& json) {
    from_json(json, *this);
    for (const auto& section : json.at(kSections).items()) {
        parts[section.key()].stored = std::make_shared<nlohmann::json>(section.value());
    }
}

}  // namespace wm::sandbox
