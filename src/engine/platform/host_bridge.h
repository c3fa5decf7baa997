#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/callback.h"

namespace wm {

/// The application around the game, such as a phone's activity with a publisher's SDK in it.
class IHost {
public:
    virtual ~IHost() = default;

    /// Runs one of the host's methods on the main thread and gives its result, if it has one. Throws on a
    /// method that it does not have.
    virtual std::string Call(std::string_view method, const std::string& argument) = 0;
};

/// Calls by name between the game and its host, each with one text.
namespace HostBridge {

/// Plugs a host in; null takes it out.
void SetHost(std::shared_ptr<IHost> host);
bool HasHost();
std::shared_ptr<IHost> GetHost();

/// Throws without a host.
std::string Call(std::string_view method, const std::string& argument);

/// Lets the host call `method`, for as long as the receiver's owner lives.
void Expose(const std::string& method, Action<const std::string&> receiver);

/// For the host, from any thread. The receiver runs on the main thread, at the start of the next frame.
void Send(std::string method, std::string argument);

/// Takes the host out and forgets the receivers and the texts not yet delivered: for a test's end, so that
/// the next test hears nothing sent to this one.
void Reset();

}  // namespace HostBridge

}  // namespace wm
