#pragma once

#include "items/currency/currency_type.h"
#include "sandbox/server/session.h"

// The role's currencies. Every change is sent to the client at once.
namespace wm::sandbox {

std::uint64_t Balance(Session& session, eCurrencyType type);

/// Throws for what is no currency.
void GiveCurrency(Session& session, eCurrencyType type, std::uint64_t amount);

/// Takes all of it or, when there is too little, nothing.
bool TakeCurrency(Session& session, eCurrencyType type, std::uint64_t amount);

}  // namespace wm::sandbox
