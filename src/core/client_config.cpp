/*
 * Reads the client's configuration from JSON and writes it back, through one list of members that
 * serves both directions. Loading returns a new object and leaves the one in force alone.
 */
#include "core/client_config.h"

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/io/files.h"

namespace wm {

// A field left out here is neither loaded nor written; a member absent from the JSON keeps the
// struct's default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ClientConfig, backEndUrl, cipherKey, cipherIv,
                                                libraryPublicKey, platformId, channelId, channelType, useSdk,
                                                sdkHostUrl, gmConsole, sdkGameKey, sdkProductId,
                                                sdkProviderId, sdkGameName, sdkCustomizeInfo, sdkStorePrefix,
                                                settingsKey)

ClientConfig& ClientConfig::Current() {
    static ClientConfig config;
    return config;
}

ClientConfig ClientConfig::Load(const std::filesystem::path& file) {
    try {
        return nlohmann::json::parse(Files::Read(file)).get<ClientConfig>();
    } catch (const nlohmann::json::parse_error& error) {
        // The parser's own message quotes the text, which may be a key.
        throw Error(Format("{0}: malformed JSON at byte {1}", file.string(), error.byte));
    } catch (const nlohmann::json::exception& error) {
        // Reached when well-formed JSON does not fit, such as text in place of a number. The parse
        // error derives from this type, so its handler must come first.
        throw Error(Format("{0}: {1}", file.string(), error.what()));
    }
}

std::string ClientConfig::ToJson() const {
    return nlohmann::json(*this).dump(2);
}

}  // namespace wm
