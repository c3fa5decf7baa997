#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "protocol/world/avatar.pb.h"
#include "world/player_role_type.h"

namespace wm::sandbox {

/// One account's character on one game server. Whatever is changed here is saved without further ado.
class Role {
public:
    /// A feature's own part of the role: a struct with a `kSection` name and `WM_SANDBOX_SAVED` (saved.h).
    template <class T>
    T& Section() {
        Part& part = parts[T::kSection];
        if (!part.value) {
            auto value = std::make_shared<T>();
            if (part.stored) {
                from_json(*part.stored, *value);
            }
            part.value = value;
            part.write = [value](nlohmann::json& json) { to_json(json, *value); };
        }
        return *static_cast<T*>(part.value.get());
    }

    void Write(nlohmann::json& json) const;
    void Read(const nlohmann::json& json);

    /// The permanent player id.
    std::uint64_t id = 0;
    std::uint64_t accountId = 0;
    std::uint32_t serverId = 0;
    std::string name;
    ePlayerRoleType sex = ePlayerRoleType::ePST_RoleMale;
    std::uint32_t level = 1;

    /// Towards the next level.
    std::uint64_t exp = 0;
    std::uint32_t headImage = 1;
    MSG::MsgPlayerAvatarInfo avatar;

    /// By the server's clock.
    std::uint32_t createdAt = 0;

private:
    /// A section stays as it was stored until a feature asks for it.
    struct Part {
        std::shared_ptr<const nlohmann::json> stored;
        std::shared_ptr<void> value;
        std::function<void(nlohmann::json&)> write;
    };

    std::map<std::string, Part> parts;
};

}  // namespace wm::sandbox
