#pragma once

#include "recordgen/schema.h"

namespace wm::recordgen {

/// The structs and enumerations of one file.
std::string WriteHeader(const File& file);

/// One source file with the field tables of all of `files`.
std::string WriteTables(const std::vector<const File*>& files);

/// The declarations of the encoders that `files` define or call.
std::string WriteEncoderDeclarations(const std::vector<const File*>& files);

/// A record's encoder, which writes its fields in the order of their tags.
std::string WriteEncoder(const Message& message);

/// The tag and the wire type, as they precede a value on the wire.
unsigned KeyOf(const Field& field);

/// The source file that lists every record and enumeration.
std::string WriteIndex(const std::vector<const File*>& files);

}  // namespace wm::recordgen
