#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/base/ref.h"

namespace wm {

/// The place for a cipher on the connection.
class IEncryptor {
public:
    virtual ~IEncryptor() = default;

    virtual std::uint32_t Release() = 0;
    virtual void Encrypt(std::span<char> bytes) = 0;
    virtual void Decrypt(std::span<char> bytes) = 0;
    virtual void Rencrypt(std::span<char> bytes) = 0;
    virtual void ChangeCode(std::uint32_t key) = 0;

    /// The key as a decimal number; any other text is ignored.
    virtual void ChangeCode(std::string_view key) = 0;

    /// A new cipher of the same kind, without this one's keys.
    virtual Ref<IEncryptor> Duplicate() const = 0;

    /// Goes back to the start of the key stream.
    virtual void Reset() = 0;
};

/// The servers speak in plain, so this one keeps its keys but leaves all bytes as they are.
class Encryptor final : public IEncryptor {
public:
    Encryptor();

    std::uint32_t Release() override { return 0; }
    void Encrypt(std::span<char>) override {}
    void Decrypt(std::span<char>) override {}
    void Rencrypt(std::span<char>) override {}
    void ChangeCode(std::uint32_t key) override;
    void ChangeCode(std::string_view key) override;
    Ref<IEncryptor> Duplicate() const override;
    void Reset() override;

private:
    using KeyTable = std::array<std::uint8_t, 256>;

    KeyTable m_bufEncrypt1;
    KeyTable m_bufEncrypt2;
    // Where each key stream stands.
    std::int32_t m_nPos1 = 0;
    std::int32_t m_nPos2 = 0;
    std::int32_t m_nPos3 = 0;
    std::int32_t m_nPos4 = 0;
};

}  // namespace wm
