/*
 * Keeps the names already reported in a set, so a repeated call costs a look-up and logs nothing.
 */
#include "engine/base/pending.h"

#include <set>
#include <string>

#include "engine/base/log.h"

namespace wm {

void Pending(std::string_view call) {
    static auto& reported = *new std::set<std::string, std::less<>>;
    if (!reported.contains(call)) {
        reported.emplace(call);
        Log::Debug("Not built yet: {0}", call);
    }
}

}  // namespace wm
