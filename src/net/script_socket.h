#pragma once

#include <string>

namespace wm {

/// A connection of the script library's own. Only scripts implement it and call it.
class ISocket {
public:
    virtual ~ISocket() = default;
    virtual void Run() = 0;
    virtual void Send(const std::string& data, int length) = 0;
};

}  // namespace wm
