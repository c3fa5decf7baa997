#pragma once

#include <string>

#include "engine/io/settings_store.h"

/// Where passwords and tokens are kept: in the user's keyring, or else in memory only. Never in a file.
namespace wm::CredentialStore {

SettingsStore& Shared();

/// Connects the store to the keyring's entry for `profile`, and tells whether there is a keyring. It may ask
/// the user to unlock it, so only the application's start calls it.
bool OpenKeyring(const std::string& profile);

}  // namespace wm::CredentialStore
