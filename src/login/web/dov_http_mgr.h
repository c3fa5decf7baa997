#pragma once

#include <optional>
#include <string>

#include "core/singleton.h"
#include "engine/io/http.h"
#include "login/web/web_params.h"

namespace wm {

class Texture;

/// The back end's transport: a JSON object of texts, encrypted both ways.
class DovHttpMgr : public Singleton<DovHttpMgr> {
public:
    /// `onFinish` gets the decrypted reply, or nothing on failure.
    void RequestString(const std::string& url, const WebParams& params,
                       Action<const std::optional<std::string>&> onFinish,
                       HttpRequest::Method method = HttpRequest::Method::Post);

    /// Always posts. An empty reply counts as a failure.
    void RequestString(const std::string& url, const WebParams& params, Action<const std::string&> onFinish,
                       Action<> failCallback);

    /// Not encrypted: the parameters are form fields. `onFinish` gets an empty image on failure.
    void RequestTexture2D(const std::string& url, const WebParams& params, Action<Ref<Texture>> onFinish,
                          HttpRequest::Method method = HttpRequest::Method::Get);
};

}  // namespace wm
