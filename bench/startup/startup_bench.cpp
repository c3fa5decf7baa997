#include <benchmark/benchmark.h>

#include "sandbox/sandbox.h"
#include "support/game/journey.h"

namespace wm {
namespace {

class InstalledClient : public test::Journey {
public:
    InstalledClient() {
        Log::SetPrintedLevel(LogLevel::Error);
        Sandbox().Web().Configure([](sandbox::WebSettings& settings) { settings.announcements.clear(); });
    }

    void RunToLoginWindow() {
        StartToLogin();
        WaitFor("HalvorLoginUI/LoginContainer");
    }

private:
    void TestBody() override {}
};

// Frames follow each other without a pause and are not drawn. Every thread counts, the sandbox's too.
void WarmStartToLogin(benchmark::State& state) {
    InstalledClient client;
    for (auto _ : state) {
        client.RunToLoginWindow();
    }
}
BENCHMARK(WarmStartToLogin)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();

}  // namespace
}  // namespace wm
