#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace wm::sandbox {

/// The players' accounts, which the web back end and the login server share. Callable from any thread.
class Accounts {
public:
    struct Account {
        /// From 1. As text, it is the web account id too.
        std::uint64_t id = 0;
        std::string name;
        std::int64_t createTime = 0;

        /// Empty for an account that came through a channel's SDK.
        std::string salt;
        std::string passwordHash;
    };

    /// Without a file nothing is saved.
    explicit Accounts(std::filesystem::path file = {});

    /// Nothing when the name is taken.
    std::optional<Account> Register(const std::string& name, const std::string& password);
    bool Exists(const std::string& name) const;
    std::optional<Account> CheckPassword(const std::string& name, const std::string& password) const;

    /// The account of a channel's user, made on first use.
    Account OfChannelUser(const std::string& channelAccountId);

    /// What the back end gives a verified player, to show to the login server. Tokens are not saved.
    std::string IssueToken(const Account& account);
    std::optional<Account> VerifyToken(const std::string& token) const;

private:
    const Account* Find(const std::string& name, bool own) const;
    Account Add(Account account);

    std::filesystem::path file;
    mutable std::mutex mutex;
    std::vector<Account> accounts;
    std::map<std::string, Account> tokens;
};

}  // namespace wm::sandbox
