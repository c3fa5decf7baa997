#pragma once

#include "recordgen/schema.h"

namespace wm::recordgen {

/// The structs and enumerations of one file.
std::string WriteHeader(const File& file);

/// One source file with the field tables of all of `files`.
std::string WriteTables(const std::vector<const File*>& files);

/// The source file that lists every record and enumeration.
std::string WriteIndex(const std::vector<const File*>& files);

}  // namespace wm::recordgen
