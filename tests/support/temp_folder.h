#pragma once

#include <string>
#include <string_view>

namespace wm::test {

/// A new, empty folder that is deleted with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// The full path of something inside it.
    std::string operator/(std::string_view path) const;

    /// Creates the file's folders too.
    void Write(std::string_view path, std::string_view bytes) const;
    std::string Read(std::string_view path) const;

private:
    std::string root;
};

}  // namespace wm::test
