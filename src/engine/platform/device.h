#pragma once

#include <cstdint>
#include <string>

#include "engine/base/list.h"

/// Facts about the device.
namespace wm::Device {

enum class AddressFamily : int { IPv4, IPv6 };

/// The addresses of every network interface, in the order the system lists them.
List<std::string> Addresses(AddressFamily family);

/// The user's language and region, such as "en_GB" or "de"; "en" when none is chosen.
std::string Locale();

/// The English name of the user's region, or an empty text.
std::string RegionName();

/// Such as "Linux 6.1.0".
std::string OperatingSystem();

int ProcessorCount();
std::int64_t MemoryBytes();

}  // namespace wm::Device
