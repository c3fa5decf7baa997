/*
 * Starts the servers of a sandbox and wires them together. The client's configuration and the back
 * end get the same cipher key, and the back end learns the addresses and ports of the others. Paid
 * orders and gift codes come back from it through two callbacks, which pass them to the game
 * server.
 */
#include "sandbox/sandbox.h"

#include <random>

#include "config/language_mgr.h"
#include "engine/base/text.h"
#include "engine/io/files.h"
#include "engine/platform/package.h"
#include "sandbox/features/charge.h"
#include "sandbox/features/redeem_codes.h"

namespace wm::sandbox {
namespace {

constexpr std::size_t kKeyLength = 32;
constexpr std::size_t kIvLength = 16;

std::string RandomText(std::size_t length) {
    constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    // Both ends of the range can be drawn, hence the minus one: 62 letters give the indexes 0 to
    // 61.
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string text;
    while (text.size() < length) {
        text += kLetters[pick(device)];
    }
    return text;
}

ClientConfig MakeKeys(const std::filesystem::path& content) {
    ClientConfig config;
    config.cipherKey = RandomText(kKeyLength);
    config.cipherIv = RandomText(kIvLength);
    config.libraryPublicKey = Trim(Files::Read(content / "keys/library.pub"));
    return config;
}

}  // namespace

// Members are made in the order of the class, not of this list, and later ones use earlier ones:
// `web` needs the keys in `config`, `game` and `web` need `accounts`, and `sdk` needs `web`. An
// empty `state` is passed on empty, because joining a file name to it would give a path in the
// working directory.
Sandbox::Sandbox(const std::filesystem::path& content, const std::filesystem::path& state)
    : config(MakeKeys(content)),
      accounts(state.empty() ? state : state / "accounts.json"),
      resources(content / "server"),
      game({.state = state, .bundles = content / "bundles", .accounts = &accounts}),
      web(accounts, config.cipherKey, config.cipherIv, state.empty() ? state : state / "role_reports.json"),
      sdk(web) {
    config.backEndUrl = web.Url();
    config.sdkHostUrl = sdk.Url();
    config.gmConsole = true;
    web.Configure([this](WebSettings& settings) {
        // The sample tables have only the columns without a suffix.
        settings.languageCode = static_cast<int>(eLanguageType::eLT_ChineseSimplified);
        settings.latestVersion = Package::kVersionName;
        settings.resUrl = resources.Url();
        settings.resNumber = resources.ResVersion();
        settings.loginPort = game.Port(ServerRole::Login);
        settings.gatePort = game.Port(ServerRole::Gate);
    });
    // The channel's payment reaches the game server through the back end, which grants the product.
    web.OnOrderPaid([this](const WebParams& order) {
        const auto roleId = TryParse<std::uint64_t>(order.Get("playerId"));
        const auto chargeId = TryParse<std::uint32_t>(order.Get("productId"));
        // An order whose player or product is not a number grants nothing.
        if (roleId && chargeId) {
            GrantPaidProduct(game, *roleId, *chargeId);
        }
    });
    // As the real back end does, it hands an accepted code on to the game server, which gives the rewards.
    web.OnGiftCode([this](const WebParams& params) {
        if (const auto roleId = TryParse<std::uint64_t>(params.Get("playerId"))) {
            RedeemAcceptedCode(game, *roleId, params.Get("presentCode"));
        }
    });
}

}  // namespace wm::sandbox
