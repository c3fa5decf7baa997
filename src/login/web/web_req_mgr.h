#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "core/singleton.h"
#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "login/web/php_url_mgr.h"
#include "login/web/web_params.h"

namespace wm {

/// A decoded reply of the back end.
struct WebReqRet {
    bool IsContain(const std::string& name) const;

    /// A member of `data`, or nothing when it is missing or of another JSON type.
    std::optional<int> GetInt(const std::string& name) const;
    std::optional<std::string> GetString(const std::string& name) const;

    int code = 0;
    std::string message;

    /// An object, or empty.
    Ref<nlohmann::ordered_json> data;
};

/// The envelope of every back-end request.
class WebReqMgr : public Singleton<WebReqMgr> {
public:
    /// Called exactly once, unless the address is empty: then nothing is sent and nothing is called. The
    /// record is empty on failure, and for a success without "data". A refusal that carries a message is
    /// shown to the player first.
    using Handler = Action<bool, Ref<WebReqRet>>;

    void Req(eWebPhpUrlType type, WebParams params, Handler callback = {});
    void Req(const std::string& url, WebParams params, Handler callback = {});
};

}  // namespace wm
