#include "hotupdate/il_app.h"
#include "hotupdate/il_object_model.h"
#include "support/after_each_test.h"

namespace wm {
namespace {

// A test that starts the script library would keep it for the rest of the program, where it takes over the
// way into the world of every later test.
[[maybe_unused]] const bool isListening = test::AfterEachTest([] {
    ILApp::Instance() = ILApp();
    ILObjectModel::ForgetSingletons();
});

}  // namespace
}  // namespace wm
