/*
 * Joins all Lua files into one library text and signs it with the key of the build folder. The key
 * is made while planning, as it is an input of the single job. The signature covers exactly the
 * text that is packed, so library must not change between the two calls at the end.
 */
#include <fmt/format.h>
#include <lauxlib.h>

#include <memory>

#include "core/base64.h"
#include "engine/io/files.h"
#include "engine/script/library_signature.h"
#include "packer/step.h"

namespace wm::pack {

namespace {

namespace fs = std::filesystem;

// Made once for each build folder. Only its owner can look into the folder.
Path DevelopmentKey(const Path& folder) {
    const Path privateKey = folder / "library.key";
    if (!fs::exists(privateKey)) {
        fs::create_directories(folder);
        // Narrowed before the key is written, so that the key does not lie in an open folder even
        // briefly.
        fs::permissions(folder, fs::perms::owner_all);
        Files::WriteAtomically(privateKey, LibrarySignature::NewPrivateKey());
    }
    const Path publicKey = folder / "library.pub";
    const std::string publicText = Base64::Encode(LibrarySignature::PublicKeyOf(ReadSource(privateKey)));
    // A missing or outdated public key is made again from the private one; a matching file is left
    // untouched.
    if (Files::ReadIfPresent(publicKey) != publicText) {
        Files::WriteAtomically(publicKey, publicText);
    }
    return privateKey;
}

void CheckSyntax(const Path& file, const std::string& source) {
    const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), lua_close);
    const std::string name = "@" + file.string();
    // Compiles the text without running it. The "@" marks the name as a file's, so errors read as
    // path and line, and "t" refuses precompiled chunks.
    if (luaL_loadbufferx(state.get(), source.data(), source.size(), name.c_str(), "t") != LUA_OK) {
        throw SourceError(lua_tostring(state.get(), -1));
    }
}

// Each file stays a text of its own, so that errors name its lines.
std::string Module(const std::string& name, const std::string& source) {
    // Looks for "]=" without the final bracket, because a source that ends in "]=" would otherwise
    // close the string early. The source t[1]=2 contains it, so it is wrapped in [==[ and ]==].
    std::string level = "=";
    while (source.find("]" + level) != std::string::npos) {
        level += '=';
    }
    return fmt::format("module(\"{0}\", [{1}[\n{2}]{1}])\n", name, level, source);
}

void PlanScripts(Plan& plan) {
    const std::vector<Path> files = plan.Files("scripts", ".lua");
    if (files.empty()) {
        return;
    }
    const Path root = plan.ContentRoot() / "scripts";
    const Path key = DevelopmentKey(plan.KeyFolder());
    std::vector<Path> inputs = files;
    inputs.push_back(key);
    plan.Add("", inputs, [=](Output& output) {
        std::string library;
        for (const Path& file : files) {
            const std::string source = ReadSource(file);
            CheckSyntax(file, source);
            library += Module(file.lexically_relative(root).replace_extension().generic_string(), source);
        }
        const std::string path =
            fmt::format("{}/{}", LibrarySignature::kFolder, LibrarySignature::kLibraryFile);
        output.AddPackageFile(path + LibrarySignature::kSignatureSuffix,
                              LibrarySignature::Sign(library, ReadSource(key)));
        output.AddPackageFile(path, library);
    });
}

}  // namespace

WM_PACK_STEP(PlanScripts);

}  // namespace wm::pack
