/*
 * Holds a role's balances in a saved section and keeps the client's copy in step. Giving and
 * taking work out the new balance and leave it to SetBalance, which checks the type, stores the
 * number and sends that one currency. The money of a new role is written directly, since the whole
 * wallet goes out before the role enters the world.
 */
#include "sandbox/features/wallet.h"

#include "protocol/system/currency.pb.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/gm_commands.h"

namespace wm::sandbox {
namespace {

using enum eCurrencyType;

constexpr std::uint64_t kStartingGold = 20000;
constexpr std::uint64_t kStartingDiamonds = 500;

struct Wallet {
    static constexpr char kSection[] = "wallet";
    OrderedMap<eCurrencyType, std::uint64_t> balances;
};
WM_SANDBOX_SAVED(Wallet, balances);

// A reference into the saved section, so writing through it changes what is saved.
OrderedMap<eCurrencyType, std::uint64_t>& Balances(Session& session) {
    return RoleOf(session).Section<Wallet>().balances;
}

// Both ends are included: SetBalance passes one type twice to send it alone, and SendWallet passes
// the whole range.
void SendBalances(Session& session, eCurrencyType first, eCurrencyType last) {
    MSG::MsgCurrencyNumberSync sync;
    for (auto type = static_cast<std::uint32_t>(first); type <= static_cast<std::uint32_t>(last); ++type) {
        const auto balance = MakeRef<MSG::MsgCurrencyNumber>();
        balance->type = type;
        balance->number = Balance(session, static_cast<eCurrencyType>(type));
        sync.currencyNumber.push_back(balance);
    }
    session.Send(MSG_CURRENCY_NUMBER_SYNC, sync);
}

void SetBalance(Session& session, eCurrencyType type, std::uint64_t balance) {
    // The commands cast any number to a currency, and this is where a bad one is stopped, before
    // it is stored. eCT_Cnt itself counts as a currency.
    if (type <= eCT_None || type > eCT_Cnt) {
        throw Error(Format("There is no currency {0}", static_cast<int>(type)));
    }
    Balances(session).Set(type, balance);
    SendBalances(session, type, type);
}

void GiveStartingMoney(Session& session) {
    Balances(session) = {{eCT_Gold, kStartingGold}, {eCT_Diamond, kStartingDiamonds}};
}

/// All of them, since the client keeps the last role's otherwise.
void SendWallet(Session& session) {
    SendBalances(session, eCT_Gold, eCT_Cnt);
}

void AddCurrencyCommand(Session& session, const GmArguments& arguments) {
    GiveCurrency(session, static_cast<eCurrencyType>(arguments.Number<int>(0)),
                 arguments.Number<std::uint64_t>(1));
}

/// "addgold N" and "adddiamond N", as the GM console's head start sends them.
template <eCurrencyType type>
void AddOneCurrencyCommand(Session& session, const GmArguments& arguments) {
    GiveCurrency(session, type, arguments.Number<std::uint64_t>(0));
}

void SetCurrencyCommand(Session& session, const GmArguments& arguments) {
    SetBalance(session, static_cast<eCurrencyType>(arguments.Number<int>(0)),
               arguments.Number<std::uint64_t>(1));
}

WM_SANDBOX_HOOK(RoleCreated, GiveStartingMoney);
WM_SANDBOX_HOOK(BeforeEnterWorld, SendWallet);
WM_SANDBOX_GM(addcurrency, AddCurrencyCommand);
WM_SANDBOX_GM(setcurrency, SetCurrencyCommand);
WM_SANDBOX_GM(addgold, AddOneCurrencyCommand<eCT_Gold>);
WM_SANDBOX_GM(adddiamond, AddOneCurrencyCommand<eCT_Diamond>);

}  // namespace

std::uint64_t Balance(Session& session, eCurrencyType type) {
    return Balances(session).Get(type);
}

void GiveCurrency(Session& session, eCurrencyType type, std::uint64_t amount) {
    SetBalance(session, type, Balance(session, type) + amount);
}

bool TakeCurrency(Session& session, eCurrencyType type, std::uint64_t amount) {
    const std::uint64_t balance = Balance(session, type);
    // Compared before subtracting, because the numbers are unsigned: 30 less 50 would wrap to a
    // huge balance. An amount of 0 succeeds even with an empty wallet.
    if (balance < amount) {
        return false;
    }
    SetBalance(session, type, balance - amount);
    return true;
}

}  // namespace wm::sandbox
