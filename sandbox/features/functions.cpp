// A function is open when its row has no condition, or asks for a level that the role has reached, unless a
// game master has said otherwise. The modes of the script library's full edition stay shut.

#include "sandbox/features/functions.h"

#include <algorithm>
#include <iterator>

#include "protocol/system/function_token.pb.h"
#include "protocol/system/player.pb.h"
#include "quests/functions/function_token_type.h"
#include "quests/functions/function_unlock_config.h"
#include "sandbox/features/level.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {
namespace {

using enum eFunctionTokenType;

// The guild, honour matches, the growth guide, the mode teams, the season pass, the limited gift bags, the
// deep forest, type conquest, detective work and rival expeditions.
constexpr eFunctionTokenType kKeptShut[] = {
    eFTT_Consortia,  eFTT_HonorPvp, eFTT_Strength,     eFTT_Team,      eFTT_WarToken,
    eFTT_AtyGiftBag, eFTT_Forest,   eFTT_AttrConquest, eFTT_Detective, eFTT_ExpeditionAgainst};

struct Functions {
    static constexpr char kSection[] = "functions";
    OrderedMap<std::uint32_t, bool> overrides;
};
WM_SANDBOX_SAVED(Functions, overrides);

void AddToken(MSG::FunctionTokenSync& sync, std::uint32_t function, bool isOpen) {
    const auto token = MakeRef<MSG::FunctionTokenInfo>();
    token->funcType = function;
    token->isOpen = isOpen ? 1 : 0;
    sync.functionTokens.push_back(token);
}

bool IsReached(const FunctionUnlockConfig& row, std::uint32_t level) {
    if (IsKeptShut(row.Function)) {
        return false;
    }
    switch (row.UnlockCondition) {
        case eFunctionUnlockType::eFUT_None:
            return true;
        case eFunctionUnlockType::eFUT_Level:
            return level >= row.ConditionNum;
        default:
            return false;
    }
}

const auto& Rows(GameServer& server) {
    return Table<FunctionUnlockConfig>(server, "FunctionUnlock").config;
}

const auto& Rows(Session& session) {
    return Rows(session.Server());
}

bool IsOpen(Role& role, const FunctionUnlockConfig& row) {
    const auto& overrides = role.Section<Functions>().overrides;
    return overrides.Contains(row.Function) ? overrides.Get(row.Function) : IsReached(row, role.level);
}

void SendFunctions(Session& session) {
    MSG::FunctionTokenSync sync;
    for (const auto& [function, row] : Rows(session)) {
        AddToken(sync, function, IsOpen(RoleOf(session), *row));
    }
    session.Send(MSG_FUNCTION_TOKEN_SYNC, sync);
}

/// Tells of the functions that the new level opens, as they open.
void OpenReachedFunctions(Session& session) {
    const MSG::MsgPlayerChangeLvSync& change = LevelChange(session);
    const auto& overrides = RoleOf(session).Section<Functions>().overrides;
    MSG::FunctionTokenSync sync;
    sync.isChange = true;
    for (const auto& [function, row] : Rows(session)) {
        if (!overrides.Contains(function) && IsReached(*row, change.toLv) &&
            !IsReached(*row, change.fromLv)) {
            AddToken(sync, function, true);
        }
    }
    if (!sync.functionTokens.empty()) {
        session.Send(MSG_FUNCTION_TOKEN_SYNC, sync);
    }
}

/// "openfunc 7" opens a function, and "openfunc 7 0" closes it.
void OpenFunctionCommand(Session& session, const GmArguments& arguments) {
    const std::uint32_t function = arguments.Number(0);
    const bool isOpen = arguments.NumberOr(1, 1) != 0;
    RoleOf(session).Section<Functions>().overrides.Set(function, isOpen);
    MSG::FunctionTokenSync sync;
    sync.isChange = true;
    AddToken(sync, function, isOpen);
    session.Send(MSG_FUNCTION_TOKEN_SYNC, sync);
}

/// "openallfunc": every function of the table but the library's modes that the sample does not carry.
void OpenAllFunctionsCommand(Session& session, const GmArguments&) {
    auto& overrides = RoleOf(session).Section<Functions>().overrides;
    MSG::FunctionTokenSync sync;
    sync.isChange = true;
    for (const auto& [function, row] : Rows(session)) {
        if (!IsKeptShut(function)) {
            overrides.Set(function, true);
            AddToken(sync, function, true);
        }
    }
    session.Send(MSG_FUNCTION_TOKEN_SYNC, sync);
}

WM_SANDBOX_HOOK(BeforeEnterWorld, SendFunctions);
WM_SANDBOX_HOOK(LevelChanged, OpenReachedFunctions);
WM_SANDBOX_GM(openfunc, OpenFunctionCommand);
WM_SANDBOX_GM(openallfunc, OpenAllFunctionsCommand);

}  // namespace

bool IsKeptShut(std::uint32_t function) {
    return std::ranges::find(kKeptShut, static_cast<eFunctionTokenType>(function)) != std::end(kKeptShut);
}

bool IsFunctionOpen(GameServer& server, Role& role, std::uint32_t function) {
    const auto& rows = Rows(server);
    return rows.Contains(function) && IsOpen(role, *rows.Get(function));
}

}  // namespace wm::sandbox
