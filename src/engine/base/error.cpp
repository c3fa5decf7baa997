#include "engine/base/error.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/log.h"

namespace wm {

std::string TypeName(const std::type_info& type) {
    constexpr std::string_view kNamespace = "wm::";
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    return name.starts_with(kNamespace) ? name.substr(kNamespace.size()) : name;
}

void ThrowEmpty(const char* prettyFunction) {
    // The compiler's text ends in "[T = wm::Label]", which names a type even when it is incomplete.
    const std::string_view signature = prettyFunction;
    const std::size_t bracket = signature.rfind('[');
    throw Error(Format("Missing or destroyed object {0}",
                       bracket == std::string_view::npos ? signature : signature.substr(bracket)));
}

void ThrowOutOfRange(long long index, std::size_t size) {
    throw Error(Format("Index {0} is outside a list of {1}", index, size));
}

void LogCaught(std::string_view where, const std::exception& error) {
    Log::Error("{0}: {1}", where, error.what());
}

}  // namespace wm
