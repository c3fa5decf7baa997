/*
 * Offers the SDK host over HTTP: the texts that it sends while handling a request are gathered in
 * `replies` and returned as the answer.
 */
#include "sandbox/sdk/sdk_line.h"

#include <nlohmann/json.hpp>

namespace wm::sandbox {

SdkLine::SdkLine(WebBackEnd& backEnd)
    : host(&backEnd, [this](std::string text) { replies.push_back(std::move(text)); }) {
    http.Route(kPath, [this](const WebRequest& request) { return Serve(request); });
}

void SdkLine::Run(const std::function<void(SdkHost&)>& action) {
    http.Run([&] { action(host); });
}

WebReply SdkLine::Serve(const WebRequest& request) {
    replies.clear();
    host.Call("connectOrielToSDK", request.body);
    // The host replies before `Call` returns, so the list is complete here.
    Json texts = Json::array();
    for (const std::string& text : replies) {
        texts.push_back(text);
    }
    return {JsonTool::Write(texts), 200, "application/json"};
}

}  // namespace wm::sandbox
