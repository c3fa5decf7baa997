/*
 * Issues random login tokens and checks them against SHA-256 digests kept by account id. The
 * digests are read from the state folder on first use, then live in the server's state, and the
 * whole file is rewritten after each change. Without a state folder they last as long as the
 * server.
 */
#include "sandbox/roles/access_tokens.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/io/files.h"
#include "sandbox/server/saved_file.h"

namespace wm::sandbox {
namespace {

constexpr char kFileName[] = "access_tokens.json";
constexpr int kTokenBytes = 24;

/// By account id.
using Digests = std::map<std::uint64_t, std::string>;

// Empty means not read yet, which differs from a file that held no digests.
struct Tokens {
    std::optional<Digests> digests;
};

std::string DigestOf(std::string_view token) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest.data());
    // The format applies to each byte, so 0x0a and 0xff give "0aff", and a digest has 64 digits.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

Digests ReadDigests(const std::filesystem::path& folder) {
    Digests digests;
    if (!folder.empty()) {
        ReadSaved(folder / kFileName, [&](const nlohmann::json& json) { json.get_to(digests); });
    }
    return digests;
}

Digests& DigestsOf(GameServer& server) {
    std::optional<Digests>& digests = server.State<Tokens>().digests;
    if (!digests) {
        digests = ReadDigests(server.Setup().state);
    }
    return *digests;
}

void Save(GameServer& server) {
    if (const std::filesystem::path& folder = server.Setup().state; !folder.empty()) {
        Files::WriteAtomically(folder / kFileName, nlohmann::json(DigestsOf(server)).dump());
    }
}

}  // namespace

std::string IssueAccessToken(GameServer& server, std::uint64_t accountId) {
    std::array<unsigned char, kTokenBytes> bytes{};
    // Any result but 1 means that the bytes are not random, so no token may be made of them.
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) {
        throw Error("No random bytes for an access token");
    }
    std::string token = fmt::format("{:02x}", fmt::join(bytes, ""));
    // Overwrites the account's digest, which ends its earlier token.
    DigestsOf(server)[accountId] = DigestOf(token);
    Save(server);
    return token;
}

bool IsAccessTokenValid(GameServer& server, std::uint64_t accountId, std::string_view token) {
    const Digests& digests = DigestsOf(server);
    const auto found = digests.find(accountId);
    return found != digests.end() && found->second == DigestOf(token);
}

void RevokeAccessTokens(GameServer& server) {
    DigestsOf(server).clear();
    // Saved at once, or the old tokens would be valid again after a restart.
    Save(server);
}

}  // namespace wm::sandbox
