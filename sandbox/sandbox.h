#pragma once

#include <filesystem>

#include "core/client_config.h"
#include "sandbox/http/resource_server.h"
#include "sandbox/sdk/sdk_line.h"
#include "sandbox/server/game_server.h"
#include "sandbox/web/web_back_end.h"

namespace wm::sandbox {

/// All the servers that a client needs, on free loopback ports, for as long as this lives.
class Sandbox {
public:
    /// `content` is the packer's output. Accounts and roles are kept in `state`; without it, in memory.
    explicit Sandbox(const std::filesystem::path& content, const std::filesystem::path& state = {});

    /// What points a client here. Its cipher key is new with every sandbox.
    const ClientConfig& Config() const { return config; }

    ResourceServer& Resources() { return resources; }
    WebBackEnd& Web() { return web; }
    GameServer& Game() { return game; }
    Accounts& GetAccounts() { return accounts; }

    /// The channel that the client pays through.
    SdkLine& Sdk() { return sdk; }

private:
    ClientConfig config;
    Accounts accounts;
    ResourceServer resources;
    GameServer game;
    WebBackEnd web;
    SdkLine sdk;
};

}  // namespace wm::sandbox
