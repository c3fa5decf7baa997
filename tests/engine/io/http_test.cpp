/*
 * Runs the HTTP client against real servers on the loopback interface, each listening on a thread
 * of its own. Requests go out from the test's thread, and their answers come back either by
 * blocking on the call or by running frames until none is outstanding. A server and whatever its
 * handlers capture must outlive the Serving that runs it, so Serving is declared after them and is
 * destroyed first.
 */
#include "engine/io/http.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <future>
#include <thread>

#include "engine/scene/scene_loop.h"
#include "support/temp_folder.h"

namespace wm {
namespace {

using httplib::Request;
using httplib::Response;

/// Serves on a free loopback port while it lives.
class Serving {
public:
    // Binding comes first, so the port is known for the base before the thread starts. The
    // constructor returns once the server runs, so neither a request nor the destructor's stop can
    // come too early.
    Serving(httplib::Server& server, const std::string& scheme)
        : server(server),
          base(scheme + "://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"))) {
        // One request per connection, so that no idle connection keeps a server thread waiting at
        // the stop.
        server.set_keep_alive_max_count(1);
        thread = std::thread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }

    // Stopping makes the listening call return, which the join waits for; destroying a thread that
    // is still joinable would end the process.
    ~Serving() {
        server.stop();
        thread.join();
    }

    std::string operator/(const std::string& path) const { return base + "/" + path; }

private:
    httplib::Server& server;
    std::string base;
    std::thread thread;
};

// Waiting alone delivers nothing: handlers and tasks go on in a frame, so the two alternate. The
// frame has length 0, so it adds no scene time.
void RunUntilAnswered() {
    while (Http::UnansweredCount() > 0) {
        Http::WaitForAnswer(1);
        SceneLoop::RunFrame(0);
    }
}

// The url is taken by value so that the coroutine owns its text; the body's target must live until
// the task ends.
Task Fetch(std::string url, std::string* body) {
    const auto call = Http::Send({.url = url});
    co_await call->Done();
    *body = call->Response().body;
}

TEST(Http, RepliesReachHandlersAndTasksOnTheMainThread) {
    httplib::Server server;
    // Zero bytes would show a body cut at the first NUL.
    const std::string large(3'000'000, '\0');
    server.Get("/large", [&](const Request&, Response& reply) { reply.set_content(large, "text/plain"); });
    server.Post("/form", [](const Request& request, Response& reply) {
        reply.set_content(request.get_param_value("a b") + request.get_param_value("c"), "text/plain");
    });
    const Serving site(server, "http");

    std::string echoed;
    // The names and values hold characters that form encoding gives a meaning, so a missing escape
    // would split or alter them. Appending to the result would show a handler called twice.
    const auto call = Http::Send(HttpRequest::Form(site / "form", {{"a b", "1&2 +"}, {"c", "=é"}}),
                                 [&, main = std::this_thread::get_id()](const HttpResponse& response) {
                                     EXPECT_EQ(std::this_thread::get_id(), main);
                                     echoed += response.body;
                                 });
    std::string downloaded;
    StartTask(Fetch(site / "large", &downloaded));
    Http::WaitForAnswer(10);
    // No frame has run yet, so both calls still count as unanswered, whatever has arrived.
    EXPECT_EQ(Http::UnansweredCount(), 2);

    RunUntilAnswered();
    EXPECT_EQ(echoed, "1&2 +=é");
    EXPECT_TRUE(downloaded == large);
    EXPECT_EQ(call->Progress(), 1);
}

TEST(Http, FailuresAreToldApart) {
    httplib::Server server;
    const test::TempFolder folder;
    folder.Write("private", "text");
    server.Get("/local",
               [&](const Request&, Response& reply) { reply.set_redirect("file://" + folder / "private"); });
    server.Get("/cut", [](const Request&, Response& reply) {
        // Promises 10 bytes, sends 4 and fails when asked for more at offset 4. The client must
        // report a network error and drop the "half" it received.
        reply.set_content_provider(10, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
            return offset == 0 && sink.write("half", 4);
        });
    });
    const Serving site(server, "http");

    const HttpResponse missing = Http::Send({.url = site / "missing"})->Block();
    EXPECT_TRUE(missing.IsHttpError());
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.statusText, "Not Found");
    for (const std::string& url :
         {site / "cut", site / "local", "file://" + folder / "private", std::string()}) {
        const HttpResponse response = Http::Send({.url = url})->Block();
        EXPECT_TRUE(response.IsNetworkError()) << url;
        EXPECT_EQ(response.body, "") << url;
    }
    // The same file that Send refuses, directly or through a redirect, is readable by this
    // separate call.
    EXPECT_EQ(Http::ReadLocal(folder / "private")->Block().body, "text");
    EXPECT_FALSE(Http::ReadLocal(folder / "absent")->Block().Ok());
    // The line break would smuggle in a second header, so Send throws and leaves no call
    // outstanding.
    EXPECT_THROW(Http::Send({.url = site / "", .headers = {{"A", "b\r\nC: d"}}}), Error);
    EXPECT_EQ(Http::UnansweredCount(), 0);
}

TEST(Http, AStalledRequestTimesOutOrIsAborted) {
    httplib::Server server;
    // The handler waits on a shared future because the server stores it in a std::function, which
    // needs a copyable callable.
    std::promise<void> release;
    server.Get("/stall",
               [released = release.get_future().share()](const Request&, Response&) { released.wait(); });
    const Serving site(server, "http");

    const auto aborted = Http::Send({.url = site / "stall"}, [](const HttpResponse&) { ADD_FAILURE(); });
    EXPECT_TRUE(Http::Send({.url = site / "stall", .timeout = 0.05F})->Block().IsNetworkError());
    aborted->Abort();
    EXPECT_TRUE(aborted->Response().IsNetworkError());
    EXPECT_EQ(Http::UnansweredCount(), 0);
    // Must come before the end of the test: Serving's destructor waits for the handlers, which
    // wait for this.
    release.set_value();
    // Gives a late answer the chance to reach the aborted call's handler, which would fail the
    // test.
    SceneLoop::RunFrame(0);
}

TEST(Http, ACertificateFromNoTrustedRootIsRefused) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    // Points into the certificate, which keeps ownership, so it is not freed here. Using it as the
    // issuer too makes the certificate self-signed.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a minute ago for an hour ahead, so the dates give no cause for refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer server(certificate.get(), key.get());
    const Serving site(server, "https");

    // The text is checked because a server that couldn't be reached would give an error as well.
    EXPECT_THAT(Http::Send({.url = site / ""})->Block().error, testing::HasSubstr("certificate"));
}

}  // namespace
}  // namespace wm
