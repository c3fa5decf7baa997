/*
 * Asks the C library and the system afresh on each call and keeps no results. Both locale
 * functions start from the same environment lookup: `Locale` trims the setting to a bare name,
 * while `RegionName` needs it whole to load the matching locale data.
 */
#include "engine/platform/device.h"

#include <ifaddrs.h>
#include <langinfo.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <memory>

#include "engine/base/text.h"

namespace wm::Device {
namespace {

constexpr char kDefaultLocale[] = "en";

// With its encoding, such as "en_GB.UTF-8".
std::string LocaleSetting() {
    // The first variable that is set and not empty wins, so an empty LC_ALL does not hide LANG.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            return value;
        }
    }
    return {};
}

}  // namespace

List<std::string> Addresses(AddressFamily family) {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return {};
    }
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owned(first, freeifaddrs);
    const int wanted = family == AddressFamily::IPv4 ? AF_INET : AF_INET6;
    const socklen_t size = family == AddressFamily::IPv4 ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    List<std::string> addresses;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        char text[NI_MAXHOST];
        // An interface may come without an address, so the null check has to precede the family
        // check.
        if (entry->ifa_addr && entry->ifa_addr->sa_family == wanted &&
            getnameinfo(entry->ifa_addr, size, text, sizeof(text), nullptr, 0, NI_NUMERICHOST) == 0) {
            addresses.push_back(text);
        }
    }
    return addresses;
}

std::string Locale() {
    const std::string setting = LocaleSetting();
    // Cuts at the encoding or the modifier, whichever comes first: "de_DE.UTF-8" gives "de_DE",
    // and "C.UTF-8" gives "C", which then becomes "en".
    const std::string name = setting.substr(0, setting.find_first_of(".@"));
    return name.empty() || name == "C" || name == "POSIX" ? kDefaultLocale : name;
}

std::string RegionName() {
    if (!Contains(Locale(), "_")) {
        return {};
    }
    const std::unique_ptr<std::remove_pointer_t<locale_t>, void (*)(locale_t)> locale(
        newlocale(LC_IDENTIFICATION_MASK, LocaleSetting().c_str(), nullptr), freelocale);
    // `newlocale` gives null for a locale that is not installed, and the name is then empty.
    return locale ? nl_langinfo_l(_NL_IDENTIFICATION_TERRITORY, locale.get()) : "";
}

std::string OperatingSystem() {
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + " " + system.release;
}

int ProcessorCount() {
    return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
}

std::int64_t MemoryBytes() {
    // Widened before multiplying: 1,048,576 pages of 4,096 bytes are 4 GiB, too much for a 32-bit
    // `long`.
    return static_cast<std::int64_t>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
}

}  // namespace wm::Device
