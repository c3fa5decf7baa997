#pragma once

#include <initializer_list>

#include "quests/functions/function_token_type.h"

namespace wm::test {

/// Tells the client that the server has opened these functions.
void OpenFunctions(std::initializer_list<eFunctionTokenType> functions);

}  // namespace wm::test
