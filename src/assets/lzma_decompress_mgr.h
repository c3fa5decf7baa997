#pragma once

#include <span>
#include <string>

namespace wm {
inline namespace QNFrameWork {

/// Takes a bundle out of its 7z archive. The archive must hold just one regular file, named as the last part
/// of `outFile`. That file is replaced in one step, and stays as it was on any failure; callers need not
/// delete it first. A path without a "/" throws; other failures are logged and give false.
class QNLzmaDecompressMgr {
public:
    /// Pass a string's bytes as `std::span(bytes)`; a string alone means a path.
    static bool DecompressFileLZMA(std::span<const char> bytes, const std::string& outFile);
    static bool DecompressFileLZMA(const std::string& inFile, const std::string& outFile);

    /// The bytes written so far by the latest extraction.
    static inline int progressCount = 0;
};

}  // namespace QNFrameWork
}  // namespace wm
