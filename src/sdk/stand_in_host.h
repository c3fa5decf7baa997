#pragma once

#include <string>

#include "core/json_tool.h"
#include "engine/platform/host_bridge.h"

namespace wm {

/// The application around the game for a build without a channel of its own: it hands the game's requests to
/// a stand-in channel elsewhere, and asks the player before a purchase in a payment box of its own. A request
/// that the channel does not answer in time, or answers with nonsense, fails.
class StandInHost : public IHost {
public:
    /// `url` serves the channel's requests at "/sdk".
    explicit StandInHost(std::string url) : url(std::move(url)) {}

    /// Plugs one in when the configuration names a stand-in channel and nothing else has plugged a host in.
    static void PlugInIfConfigured();

    std::string Call(std::string_view method, const std::string& argument) override;

private:
    void AskToPay(const std::string& envelope, const Json& goods, int serial);
    static void Forward(const std::string& url, const std::string& envelope, int serial);

    std::string url;
};

}  // namespace wm
