#pragma once

#include <string>
#include <string_view>

/// A script library is one text file, with its Ed25519 signature beside it. Keys are their 32 raw bytes.
namespace wm::LibrarySignature {

inline constexpr char kFolder[] = "KRX";
inline constexpr char kLibraryFile[] = "library.lua";
inline constexpr char kSignatureSuffix[] = ".sig";

/// False for a malformed key or signature too.
bool Verify(std::string_view library, std::string_view signature, std::string_view publicKey);

// For the publisher. These throw on a malformed key.
std::string NewPrivateKey();
std::string PublicKeyOf(std::string_view privateKey);
std::string Sign(std::string_view library, std::string_view privateKey);

}  // namespace wm::LibrarySignature
