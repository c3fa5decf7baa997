#include "sandbox/web/accounts.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <nlohmann/json.hpp>

#include "core/base64.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/io/files.h"
#include "sandbox/server/saved_file.h"

namespace wm::sandbox {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Accounts::Account, id, name, createTime, salt, passwordHash)

namespace {

constexpr int kRandomBytes = 18;
constexpr int kHashBytes = 32;

// Far fewer than a real service would use: every journey pays for them.
constexpr int kHashRounds = 10'000;

std::string RandomText() {
    std::string bytes(kRandomBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), kRandomBytes) != 1) {
        throw Error("No random bytes");
    }
    return Base64::Encode(bytes);
}

std::string Hash(const std::string& password, const std::string& salt) {
    std::string hash(kHashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          kHashRounds, EVP_sha256(), kHashBytes,
                          reinterpret_cast<unsigned char*>(hash.data())) != 1) {
        throw Error("The password could not be hashed");
    }
    return Base64::Encode(hash);
}

}  // namespace

Accounts::Accounts(std::filesystem::path file) : file(std::move(file)) {
    if (!this->file.empty()) {
        ReadSaved(this->file, [this](const nlohmann::json& json) { json.get_to(accounts); });
    }
}

std::optional<Accounts::Account> Accounts::Register(const std::string& name, const std::string& password) {
    const std::scoped_lock lock(mutex);
    if (Find(name, true)) {
        return std::nullopt;
    }
    Account account;
    account.name = name;
    account.salt = RandomText();
    account.passwordHash = Hash(password, account.salt);
    return Add(std::move(account));
}

bool Accounts::Exists(const std::string& name) const {
    const std::scoped_lock lock(mutex);
    return Find(name, true) != nullptr;
}

std::optional<Accounts::Account> Accounts::CheckPassword(const std::string& name,
                                                         const std::string& password) const {
    const std::scoped_lock lock(mutex);
    const Account* account = Find(name, true);
    if (!account || account->passwordHash != Hash(password, account->salt)) {
        return std::nullopt;
    }
    return *account;
}

Accounts::Account Accounts::OfChannelUser(const std::string& channelAccountId) {
    const std::scoped_lock lock(mutex);
    if (const Account* known = Find(channelAccountId, false)) {
        return *known;
    }
    Account account;
    account.name = channelAccountId;
    return Add(std::move(account));
}

std::string Accounts::IssueToken(const Account& account) {
    const std::scoped_lock lock(mutex);
    return tokens.emplace(RandomText(), account).first->first;
}

std::optional<Accounts::Account> Accounts::VerifyToken(const std::string& token) const {
    const std::scoped_lock lock(mutex);
    const auto found = tokens.find(token);
    return found == tokens.end() ? std::nullopt : std::optional(found->second);
}

const Accounts::Account* Accounts::Find(const std::string& name, bool own) const {
    for (const Account& account : accounts) {
        if (account.name == name && account.passwordHash.empty() != own) {
            return &account;
        }
    }
    return nullptr;
}

Accounts::Account Accounts::Add(Account account) {
    account.id = accounts.size() + 1;
    account.createTime =
        std::chrono::floor<std::chrono::seconds>(WallClock::Now()).time_since_epoch().count();
    std::vector<Account> grown = accounts;
    grown.push_back(account);
    if (!file.empty()) {
        Files::WriteAtomically(file, nlohmann::json(grown).dump(2));
    }
    accounts = std::move(grown);
    return account;
}

}  // namespace wm::sandbox
