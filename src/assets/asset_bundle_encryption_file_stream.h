#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "assets/asset_bundle_encryption.h"

namespace wm {

/// Reads the plain body of a scrambled file. Lengths and positions are the body's.
class AssetBundleEncryptionFileStream {
public:
    /// Throws when the file cannot be opened.
    explicit AssetBundleEncryptionFileStream(const std::string& path);

    /// Reads the header. Called once, before anything else.
    void Init(std::string_view abLoadPath);

    /// Puts up to `count` bytes at `offset` of `array` and tells how many: 0 at the end of the body.
    int Read(std::span<char> array, int offset, int count);

    std::int64_t Seek(std::int64_t position);

    std::int64_t Length() const { return body.value().Length(); }

private:
    std::ifstream file;
    std::optional<ScrambledBody> body;
    std::int64_t bodyOffset = 0;
    std::int64_t readPos = 0;
};

}  // namespace wm
