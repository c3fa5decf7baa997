/*
 * Runs one GET or POST as a coroutine and hands its outcome to the caller's handler; only the GET
 * sets its own timeout.
 */
#include "login/web/http_facade.h"

#include "core/co_delegator.h"
#include "core/debug_log.h"

namespace wm {
namespace {

constexpr float kGetSeconds = 10;

// Everything is taken by value, since the coroutine's frame must own it while it waits; a
// reference to the caller's string could dangle after the co_await.
Task Exchange(HttpRequest request, std::string failurePrefix, HTTPFacade::Handler respAction) {
    const Ref<HttpCall> call = Http::Send(std::move(request));
    co_await call->Done();
    const HttpResponse& response = call->Response();
    if (!response.Ok()) {
        DebugLog::Log(failurePrefix + response.error);
    }
    respAction(response.Ok(), response.Ok() ? response.body : response.error);
}

}  // namespace

void HTTPFacade::RequestByGet(const std::string& url, Handler respAction) {
    HttpRequest request;
    request.url = url;
    request.timeout = kGetSeconds;
    CoDelegator::Coroutine(Exchange(std::move(request), "http get fail, error is:  ", std::move(respAction)));
}

void HTTPFacade::RequestByPost(const std::string& url, const HttpFields& fields, Handler respAction) {
    CoDelegator::Coroutine(
        Exchange(HttpRequest::Form(url, fields), "http post fail, error is:  ", std::move(respAction)));
}

}  // namespace wm
