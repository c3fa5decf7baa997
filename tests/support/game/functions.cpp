/*
 * Tells the client which functions are open, as a server would. OpenFunctions gives each function
 * the state 1 and passes the list to SyncFunctions, which delivers it.
 */
#include "support/game/functions.h"

#include "protocol/system/function_token.pb.h"
#include "support/game/wire.h"

namespace wm::test {

void SyncFunctions(const List<FunctionToken>& tokens, bool isChange) {
    MSG::FunctionTokenSync sync;
    sync.isChange = isChange;
    for (const auto& [function, state] : tokens) {
        const auto token = MakeRef<MSG::FunctionTokenInfo>();
        token->funcType = static_cast<std::uint32_t>(function);
        token->isOpen = state;
        sync.functionTokens.push_back(token);
    }
    // One message carries the whole list; an empty list still sends one, without tokens.
    Deliver(MSG_FUNCTION_TOKEN_SYNC, sync);
}

void OpenFunctions(std::initializer_list<eFunctionTokenType> functions, bool isChange) {
    List<FunctionToken> tokens;
    for (const eFunctionTokenType function : functions) {
        tokens.push_back({function, 1});
    }
    SyncFunctions(tokens, isChange);
}

}  // namespace wm::test
