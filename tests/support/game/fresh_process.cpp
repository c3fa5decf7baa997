#include "support/game/fresh_process.h"

#include "app/config_tables.h"
#include "core/edition.h"
#include "core/singleton.h"
#include "hotupdate/il_object_model.h"
#include "support/after_each_test.h"

namespace wm::test {

void ForgetTheLastGame() {
    ConfigRegistry::ForgetAll();
    ISingleton::ForgetAll();
    ILObjectModel::ForgetSingletons();
    Edition::SetVest(false);
}

namespace {

// What one test leaves in the game's tables, singletons and the library's objects would be the next test's
// too, where a new process has none of it; and the vest edition, which a test plays, ends with it.
[[maybe_unused]] const bool isListening = AfterEachTest(ForgetTheLastGame);

}  // namespace
}  // namespace wm::test
