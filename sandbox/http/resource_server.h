#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "sandbox/http/http_host.h"

namespace wm::sandbox {

/// Serves the packer's server tree. What is published here lies over the tree, in memory.
class ResourceServer {
public:
    explicit ResourceServer(std::filesystem::path serverTree);

    /// The resource address and the resource number, for the back end to announce.
    std::string Url() const { return host.Url(); }
    int ResVersion();

    /// For faults, and for what was asked.
    HttpHost& Host() { return host; }

    /// Adds or replaces a file, by its path below the tree.
    void Put(const std::string& path, std::string bytes);

    /// Lists a bundle's scrambled archive as newer than any so far, under a new resource number.
    void PublishArchive(const std::string& loadName, std::string archive);

private:
    std::string PackedPath(const std::string& path) const;
    WebReply Find(const std::string& path) const;

    std::filesystem::path tree;
    int packedVersion;
    int resVersion;
    std::map<std::string, std::string> published;
    HttpHost host;
};

}  // namespace wm::sandbox
