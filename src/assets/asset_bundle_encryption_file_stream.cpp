#include "assets/asset_bundle_encryption_file_stream.h"

#include <algorithm>

#include "engine/base/error.h"

namespace wm {

AssetBundleEncryptionFileStream::AssetBundleEncryptionFileStream(const std::string& path)
    : file(path, std::ios::binary) {
    if (!file) {
        throw Error("Cannot open " + path);
    }
}

void AssetBundleEncryptionFileStream::Init(std::string_view abLoadPath) {
    body = ScrambledBody::ReadHeader(file, abLoadPath);
    bodyOffset = file.tellg();
}

int AssetBundleEncryptionFileStream::Read(std::span<char> array, int offset, int count) {
    if (offset < 0 || offset > std::ssize(array)) {
        ThrowOutOfRange(offset, array.size());
    }
    const auto wanted = std::min<std::int64_t>({count, std::ssize(array) - offset, Length() - readPos});
    if (wanted <= 0) {
        return 0;
    }
    file.read(array.data() + offset, wanted);
    const std::streamsize got = file.gcount();
    body->Toggle({array.data() + offset, static_cast<std::size_t>(got)}, readPos);
    readPos += got;
    return static_cast<int>(got);
}

std::int64_t AssetBundleEncryptionFileStream::Seek(std::int64_t position) {
    if (position < 0) {
        throw Error("Cannot seek before the start of the body");
    }
    file.clear();
    file.seekg(bodyOffset + position);
    readPos = position;
    return readPos;
}

}  // namespace wm
