#pragma once

#include "engine/base/text.h"
#include "sandbox/server/session.h"

namespace wm::sandbox {

/// The words after a game-master command's name.
class GmArguments {
public:
    explicit GmArguments(List<std::string> words) : words(std::move(words)) {}

    /// These throw on a word that is missing or is no such number, and the command is then refused.
    const std::string& Word(int index) const { return words[index]; }
    bool Has(int index) const { return words.HasIndex(index); }

    template <class T = std::uint32_t>
    T Number(int index) const {
        return Parse<T>(Word(index));
    }

    template <class T = std::uint32_t>
    T NumberOr(int index, std::type_identity_t<T> fallback) const {
        return words.HasIndex(index) ? Number<T>(index) : fallback;
    }

private:
    List<std::string> words;
};

using GmCommand = void (*)(Session&, const GmArguments&);

/// Runs a line such as "setlv 20". One that is unknown or malformed is a warning.
void RunGmCommand(Session& session, std::string_view line);

bool RegisterGmCommand(std::string_view name, GmCommand command);

/// `name` is the command's word in lower case, without quotes.
#define WM_SANDBOX_GM(name, command) \
    [[maybe_unused]] static const bool kGm##name = ::wm::sandbox::RegisterGmCommand(#name, command)

}  // namespace wm::sandbox
