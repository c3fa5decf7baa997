// The counter that the benchmarks' "allocations 0" targets rest on.
#include "bench/support/allocations.h"

#include <GLES3/gl3.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <thread>

#include "engine/base/workers.h"
#include "engine/io/http.h"
#include "engine/io/http_worker.h"
#include "engine/platform/display.h"
#include "support/harness.h"

namespace wm {
namespace {

using bench::AllocationCount;

// What the function allocates as seen from the thread that runs it, which keeps other threads' allocations
// out of the figure as long as they are idle.
std::int64_t CountedIn(const std::function<void()>& allocate) {
    const std::int64_t before = AllocationCount();
    allocate();
    return AllocationCount() - before;
}

void* volatile kept = nullptr;

TEST(AllocationCount, CountsEachWayOfAllocating) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"malloc", [] { kept = std::malloc(24); }},
        {"calloc", [] { kept = std::calloc(3, 8); }},
        {"realloc", [] { kept = std::realloc(nullptr, 24); }},
        {"aligned_alloc", [] { kept = std::aligned_alloc(64, 64); }},
        {"posix_memalign", [] { EXPECT_EQ(posix_memalign(const_cast<void**>(&kept), 64, 24), 0); }},
        {"new", [] { kept = new int(1); }},
        {"new[]", [] { kept = new char[40]; }},
        {"aligned new", [] { kept = ::operator new(24, std::align_val_t{64}); }},
    };
    for (const auto& [name, allocate] : ways) {
        EXPECT_EQ(CountedIn(allocate), 1) << name;
        // Each is freed as glibc's allocator would be asked; freeing is no allocation.
        if (std::string_view(name) == "aligned new") {
            ::operator delete(kept, std::align_val_t{64});
        } else {
            std::free(kept);
        }
    }
}

// A worker decodes and the HTTP thread moves a frame's bytes; a thread of the test's own is not the client's.
TEST(AllocationCount, CountsTheFramesWorkersAndHttpThreadAndNoOtherThread) {
    std::atomic<std::int64_t> onWorker = 0;
    Workers::Run([&] { onWorker = CountedIn([] { std::free(std::malloc(24)); }); }, [] {});
    Workers::WaitForAll();
    EXPECT_EQ(onWorker, 1);

    std::atomic<std::int64_t> onOwnThread = -1;
    std::thread([&] { onOwnThread = CountedIn([] { std::free(std::malloc(24)); }); }).join();
    EXPECT_EQ(onOwnThread, 0);

    // Nothing listens on port 1: the HTTP thread sets up the request and gives up on it. A thread that is not
    // counted sends it, while this one only waits.
    const HttpRequest refused{.url = "http://127.0.0.1:1/", .connectTimeout = 5};
    Http::Send(refused)->Block();
    std::atomic<bool> go = false;
    Ref<HttpCall> call;
    std::thread sender([&] {
        while (!go) {
            std::this_thread::yield();
        }
        call = Http::Send(refused);
    });
    const std::int64_t before = AllocationCount();
    go = true;
    sender.join();
    Http::WaitForAnswer(5);
    EXPECT_GT(AllocationCount() - before, 0);
    call->Block();
}

// The software driver compiles the program and its pixel shading with a compiler of C++, through the C++
// runtime's `operator new`: all of that is the driver's.
TEST(AllocationCount, LeavesOutWhatTheDriverAllocatesInsideTheClientsCalls) {
    EXPECT_EQ(CountedIn([] {
                  const bench::DriverCall call;
                  std::free(std::malloc(24));
                  delete new int(1);
              }),
              0);

    test::Harness harness;
    Display::RequireContext();
    constexpr std::array<const char*, 2> kSources{
        "#version 300 es\nin vec4 corner;\nvoid main() { gl_Position = corner; }\n",
        "#version 300 es\nprecision mediump float;\nout vec4 colour;\n"
        "void main() { colour = vec4(gl_FragCoord.xy / 64.0, 0.5, 1.0); }\n"};
    std::array<float, 8> corners{-1, -1, 1, -1, 1, 1, -1, 1};
    std::array<GLushort, 6> indices{0, 1, 2, 0, 2, 3};
    std::array<std::uint8_t, 4> pixel{};
    EXPECT_EQ(CountedIn([&] {
                  const GLuint program = glCreateProgram();
                  for (const GLenum kind : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
                      const GLuint shader = glCreateShader(kind);
                      const char* source = kSources[kind == GL_VERTEX_SHADER ? 0 : 1];
                      glShaderSource(shader, 1, &source, nullptr);
                      glCompileShader(shader);
                      glAttachShader(program, shader);
                      glDeleteShader(shader);
                  }
                  glLinkProgram(program);
                  glUseProgram(program);
                  GLuint array = 0;
                  std::array<GLuint, 2> buffers{};
                  glGenVertexArrays(1, &array);
                  glBindVertexArray(array);
                  glGenBuffers(2, buffers.data());
                  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
                  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners.data(), GL_STATIC_DRAW);
                  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
                  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(indices), indices.data(), GL_STATIC_DRAW);
                  glEnableVertexAttribArray(0);
                  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
                  glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
                  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
                  glDeleteBuffers(2, buffers.data());
                  glDeleteVertexArrays(1, &array);
                  glDeleteProgram(program);
              }),
              0);
    // The driver drew.
    EXPECT_NEAR(pixel[2], 128, 1);
}

}  // namespace
}  // namespace wm
