#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace wm {

/// What points this client at one deployment: a JSON object with these members, each optional.
struct ClientConfig {
    /// The configuration in force. Start-up assigns it, before anything reads a saved setting.
    static ClientConfig& Current();

    /// Throws an error that names the file, for one that is missing or malformed.
    static ClientConfig Load(const std::filesystem::path& file);

    std::string ToJson() const;

    /// The base address of the web back end.
    std::string backEndUrl;

    /// The back end's AES key of 32 characters and its IV of 16.
    std::string cipherKey;
    std::string cipherIv;

    /// The Ed25519 public key, in Base64, that the script library must be signed with.
    std::string libraryPublicKey;

    int platformId = 0;
    int channelId = 0;

    /// Which publisher's SDK the channel uses.
    int channelType = 0;

    /// Whether the channel's SDK host is used.
    bool useSdk = false;

    /// Where a stand-in channel serves, for a build without one of its own: the client pays through it.
    std::string sdkHostUrl;

    /// Whether the Home key opens the GM console, for a server that takes GM commands.
    bool gmConsole = false;

    /// What the publishers that have messages of their own know the game by.
    std::string sdkGameKey;
    std::string sdkProductId = "???";
    std::string sdkProviderId = "???";
    std::string sdkGameName = "???";
    std::string sdkCustomizeInfo = "???";

    /// The reverse-domain prefix of the store's product ids.
    std::string sdkStorePrefix = "org.wildmere";

    /// Goes into the integrity records of the saved settings; under another they all read as their defaults.
    std::string settingsKey = "mR7vKq2XwT9bLd4HzN6c";
};

}  // namespace wm
