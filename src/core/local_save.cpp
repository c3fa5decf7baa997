/*
 * Saves settings together with a record that lets a read detect a changed value. A setter raises
 * the version, writes the plain value, then stores a randomly chosen salt index and an MD5 digest
 * over type, private key, salt and value under two derived keys. A getter reads the value,
 * recomputes the digest from the stored index and returns the default on a mismatch. Value and
 * record share one store, chosen by the value's key.
 */
#include "core/local_save.h"

#include <algorithm>
#include <cmath>

#include "core/client_config.h"
#include "core/md5_utility.h"
#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/io/settings_store.h"
#include "engine/platform/credential_store.h"

namespace wm {
namespace {

using namespace LocalSaveDef;

// Being in this list decides which store a key is looked up in, so moving a key in or out hides
// what was saved under it before.
constexpr std::string_view kCredentialKeys[] = {LOGIN_PASSWORD, LOGIN_ACCESSTOKEN, SDK_SESSION_ID,
                                                WEB_SDK_SECRET};

constexpr std::string_view kLoginKeys[] = {
    IS_OPEN_QUEST_TRACE_UI,
    IS_OPEN_CHAT_MINI_UI,
    IS_OPEN_MAINICON_BOTTOM_UI,
    IS_OPEN_MAINICON_TOP_UI,
    IS_EXPAND_PROXYPLAYER_BUTTON,
    GRAPHICS_QUALITY,
    SFX_VOLUME,
    BACKGOUND_MUSIC_VOLUNE,
    FIGHT_AUTO_MODE,
    FIGHT_ADD_SPEED_VALUE,
    FOLLOW_PET_CNT,
    PVPLEAGUE_RESC_RULE_TYPE,
    CROSS_PVPLEAGUE_RESC_RULE_TYPE,
};

// Changing any of these makes every saved value read as its default.
constexpr int kSaltCount = 50;
constexpr int kFirstSalt = 104729;
// The salt is computed from the index: index 3 gives 104729 + 3 * 7919 = 128486.
constexpr int kSaltStep = 7919;
constexpr float kFloatPrecision = 1000;
constexpr char kIntType[] = "int";
constexpr char kFloatType[] = "float";
constexpr char kStringType[] = "string";

SettingsStore& StoreOf(std::string_view key) {
    const bool isCredential = std::ranges::count(kCredentialKeys, key) > 0;
    return isCredential ? CredentialStore::Shared() : SettingsStore::Shared();
}

// Starts at zero in each process and is not saved, so it can only be compared within one run.
std::uint64_t version = 0;

std::string DigestKey(std::string_view key) {
    return std::string(key) + "_encryption_check";
}

std::string SaltKey(std::string_view key) {
    return std::string(key) + "_used_key";
}

std::string RecordDigest(std::string_view type, int saltIndex, const FormatArg& value) {
    // A different settingsKey makes existing records fail to match.
    const std::string& privateKey = ClientConfig::Current().settingsKey;
    // The type is part of the text, so the record of the int 1 does not fit the string "1".
    return MD5Utility::Md5(
        Format("{0}_{1}_{2}_{3}", type, privateKey, kFirstSalt + saltIndex * kSaltStep, value));
}

void SaveEncryption(std::string_view key, std::string_view type, const FormatArg& value) {
    const int saltIndex = Random::Range(0, kSaltCount);
    // The store is chosen by the plain key; the derived key is not in kCredentialKeys and would
    // lead to the ordinary settings.
    StoreOf(key).SetString(DigestKey(key), RecordDigest(type, saltIndex, value));
    StoreOf(key).SetInt(SaltKey(key), saltIndex);
}

bool CheckEncryption(std::string_view key, std::string_view type, const FormatArg& value) {
    const int saltIndex = StoreOf(key).GetInt(SaltKey(key));
    // The index comes from the store and may hold anything, so it is checked before a salt is
    // computed from it.
    return saltIndex >= 0 && saltIndex < kSaltCount &&
           StoreOf(key).GetString(DigestKey(key)) == RecordDigest(type, saltIndex, value);
}

std::int64_t Thousandths(float value) {
    // Floats enter the digest as whole thousandths, rounded down, so 0.7256 counts as 725. Saving
    // and checking must both use this form.
    return Truncate<std::int64_t>(std::floor(value * kFloatPrecision));
}

}  // namespace

void LocalSave::SetInt(std::string_view key, int value) {
    ++version;
    StoreOf(key).SetInt(key, value);
    SaveEncryption(key, kIntType, value);
}

void LocalSave::SetBool(std::string_view key, bool value) {
    // Stored and recorded as an int, so GetBool has to read it through GetInt.
    SetInt(key, value ? 1 : 0);
}

void LocalSave::SetFloat(std::string_view key, float value) {
    ++version;
    StoreOf(key).SetFloat(key, value);
    SaveEncryption(key, kFloatType, Thousandths(value));
}

void LocalSave::SetString(std::string_view key, std::string_view value) {
    ++version;
    StoreOf(key).SetString(key, std::string(value));
    SaveEncryption(key, kStringType, value);
}

int LocalSave::GetInt(std::string_view key, int defaultValue) {
    const int value = StoreOf(key).GetInt(key);
    return CheckEncryption(key, kIntType, value) ? value : defaultValue;
}

bool LocalSave::GetBool(std::string_view key, bool defaultValue) {
    // A failed check brings back the default as 1 or 0; any stored number other than 1 reads as
    // false.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

float LocalSave::GetFloat(std::string_view key, float defaultValue) {
    const float value = StoreOf(key).GetFloat(key);
    return CheckEncryption(key, kFloatType, Thousandths(value)) ? value : defaultValue;
}

std::string LocalSave::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string value = StoreOf(key).GetString(key);
    return CheckEncryption(key, kStringType, value) ? value : std::string(defaultValue);
}

bool LocalSave::HasKey(std::string_view key) {
    return StoreOf(key).HasKey(key);
}

void LocalSave::DeleteKey(std::string_view key) {
    ++version;
    // Resolved once from the plain key, so the two record entries are deleted from the store that
    // holds the value.
    SettingsStore& store = StoreOf(key);
    store.DeleteKey(key);
    store.DeleteKey(DigestKey(key));
    store.DeleteKey(SaltKey(key));
}

void LocalSave::DeleteAll() {
    ++version;
    SettingsStore::Shared().DeleteAll();
    CredentialStore::Shared().DeleteAll();
}

std::uint64_t LocalSave::Version() {
    return version;
}

void LocalSaveTool::DeleteRestarGameCache() {
    // Goes through DeleteKey so that the records go too and the version changes; afterwards these
    // settings read as their defaults.
    for (const std::string_view key : kLoginKeys) {
        LocalSave::DeleteKey(key);
    }
}

}  // namespace wm
