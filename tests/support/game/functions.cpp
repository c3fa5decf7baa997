#include "support/game/functions.h"

#include "protocol/system/function_token.pb.h"
#include "support/game/wire.h"

namespace wm::test {

void OpenFunctions(std::initializer_list<eFunctionTokenType> functions) {
    MSG::FunctionTokenSync sync;
    for (const eFunctionTokenType function : functions) {
        const auto token = MakeRef<MSG::FunctionTokenInfo>();
        token->funcType = static_cast<std::uint32_t>(function);
        token->isOpen = 1;
        sync.functionTokens.push_back(token);
    }
    Deliver(MSG_FUNCTION_TOKEN_SYNC, sync);
}

}  // namespace wm::test
