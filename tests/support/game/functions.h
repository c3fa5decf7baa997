#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "engine/base/list.h"
#include "quests/functions/function_token_type.h"

namespace wm::test {

/// A function and its state as the server sends it: 0 closed, anything else open.
using FunctionToken = std::pair<eFunctionTokenType, std::uint32_t>;

/// Tells the client the state of these functions. A change is news that the client announces; a sync without
/// one is the state at login.
void SyncFunctions(const List<FunctionToken>& tokens, bool isChange = false);

/// Tells the client that the server has opened these functions.
void OpenFunctions(std::initializer_list<eFunctionTokenType> functions, bool isChange = false);

}  // namespace wm::test
