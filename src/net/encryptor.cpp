/*
 * Keeps two key tables and four stream positions, while the bytes themselves pass through
 * unchanged. The constructor fills the tables from fixed seeds, ChangeCode mixes a key into them,
 * and Reset touches the positions alone.
 */
#include "net/encryptor.h"

#include "engine/base/text.h"
#include "net/byte_tool.h"

namespace wm {
namespace {

constexpr std::uint8_t kFirstSeed = 29;
constexpr std::uint8_t kSecondSeed = 151;

void Fill(std::span<std::uint8_t> table, std::uint8_t value) {
    for (std::uint8_t& entry : table) {
        entry = value;
        // This recurrence visits every value of a byte.
        value = static_cast<std::uint8_t>(2 * value * value + 3 * value + 1);
    }
}

void Mix(std::span<std::uint8_t> table, std::uint32_t key) {
    const std::string bytes = ByteTool::ToBytes(key);
    for (std::size_t index = 0; index < table.size(); ++index) {
        // The four key bytes repeat along the table. Keys add up over several calls, and mixing in
        // the same key twice cancels it out.
        table[index] ^= bytes[index % bytes.size()];
    }
}

}  // namespace

Encryptor::Encryptor() {
    Fill(m_bufEncrypt1, kFirstSeed);
    Fill(m_bufEncrypt2, kSecondSeed);
}

void Encryptor::ChangeCode(std::uint32_t key) {
    Mix(m_bufEncrypt1, key);
    // The square wraps modulo 2^32, which is well defined for unsigned numbers.
    Mix(m_bufEncrypt2, key * key);
}

void Encryptor::ChangeCode(std::string_view key) {
    if (const auto number = TryParse<std::uint32_t>(key)) {
        ChangeCode(*number);
    }
}

void Encryptor::Reset() {
    m_nPos1 = 0;
    m_nPos2 = 0;
    m_nPos3 = 0;
    m_nPos4 = 0;
}

Ref<IEncryptor> Encryptor::Duplicate() const {
    return MakeRef<Encryptor>();
}

}  // namespace wm
