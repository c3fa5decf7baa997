#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace wm {

/// Ends the current action. It is caught and logged at the nearest `Guard`.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The class's name as written in the source, without the `wm::` prefix.
std::string TypeName(const std::type_info& type);

// Out of line, so that the checks in the containers stay small.
[[noreturn]] void ThrowEmpty(const char* prettyFunction);
[[noreturn]] void ThrowOutOfRange(long long index, std::size_t size);

void LogCaught(std::string_view where, const std::exception& error);

/// An error boundary: runs `action`, logs what it throws and tells whether it ran to its end.
template <class F>
bool Guard(std::string_view where, F&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        LogCaught(where, error);
        return false;
    }
}

}  // namespace wm
