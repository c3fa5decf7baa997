#pragma once

#include <string>

#include "engine/io/http.h"

namespace wm {

/// Plain requests to any address, without envelope or cipher.
class HTTPFacade {
public:
    /// Gets true and the body, or false and the error.
    using Handler = Action<bool, const std::string&>;

    static void RequestByGet(const std::string& url, Handler respAction);
    static void RequestByPost(const std::string& url, const HttpFields& fields, Handler respAction);
};

}  // namespace wm
