#include "engine/base/enum_names.h"

#include <cctype>

#include "engine/base/text.h"

namespace wm {

// The signature ends in "[Values = <wm::A, wm::Kind::B, 2, (wm::Kind)3>]": values without a name are numbers.
EnumTable EnumTable::FromSignature(std::string_view signature, std::int64_t first) {
    constexpr std::string_view kOpening = "= <";
    const std::size_t start = signature.find(kOpening) + kOpening.size();
    std::string_view rest = signature.substr(start, signature.rfind('>') - start);
    std::vector<Entry> entries;
    for (std::int64_t value = first; !rest.empty(); ++value) {
        const std::size_t comma = rest.find(',');
        const std::string_view spelling = rest.substr(0, comma);
        const std::string_view name = spelling.substr(spelling.find_last_of(":) ") + 1);
        if (std::isalpha(static_cast<unsigned char>(name.front())) || name.front() == '_') {
            entries.push_back({name, value});
        }
        rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
    }
    return EnumTable(std::move(entries));
}

std::string EnumTable::NameOf(std::int64_t value) const {
    for (const Entry& entry : entries) {
        if (entry.value == value) {
            return std::string(entry.name);
        }
    }
    return std::to_string(value);
}

std::optional<std::int64_t> EnumTable::Parse(std::string_view text) const {
    for (const Entry& entry : entries) {
        if (entry.name == text) {
            return entry.value;
        }
    }
    return TryParse<std::int64_t>(text);
}

}  // namespace wm
