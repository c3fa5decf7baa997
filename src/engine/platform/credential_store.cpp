/*
 * Loads one profile's credentials from libsecret into a shared settings store and gives that store
 * a writer that saves its text back. Errors from libsecret become `Error`, which both
 * `OpenKeyring` and the writer catch, so a keyring that fails ends in a log line.
 */
#include "engine/platform/credential_store.h"

#include <libsecret/secret.h>

#include <memory>

#include "engine/base/log.h"
#include "engine/platform/package.h"

namespace wm::CredentialStore {
namespace {

constexpr char kProfileAttribute[] = "profile";
constexpr char kLabel[] = "Wildmere sign-in";

const SecretSchema kSchema{.name = Package::kIdentifier,
                           .flags = SECRET_SCHEMA_NONE,
                           .attributes = {{kProfileAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// Takes ownership of `error`, which is freed as the exception leaves. Null means success.
void ThrowIfFailed(GError* error) {
    if (error) {
        const std::unique_ptr<GError, void (*)(GError*)> owned(error, g_error_free);
        throw Error(error->message);
    }
}

std::string ReadEntry(const std::string& profile) {
    GError* error = nullptr;
    const std::unique_ptr<gchar, void (*)(gchar*)> text(
        secret_password_lookup_sync(&kSchema, nullptr, &error, kProfileAttribute, profile.c_str(), nullptr),
        secret_password_free);
    // Checked before the text: a null text without an error only means that the profile has no
    // entry yet, and reads as empty.
    ThrowIfFailed(error);
    return text ? text.get() : "";
}

void WriteEntry(const std::string& profile, const std::string& text) {
    GError* error = nullptr;
    secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, kLabel, text.c_str(), nullptr, &error,
                               kProfileAttribute, profile.c_str(), nullptr);
    ThrowIfFailed(error);
}

// A keyring that refuses once is left alone, or the user would be asked to unlock it again every second.
SettingsStore::Writer WriterFor(const std::string& profile) {
    // `refused` lives in the closure, hence `mutable`: after one failure, later writes return
    // without touching the keyring.
    return [profile, refused = false](const std::string& text) mutable {
        try {
            if (!refused) {
                WriteEntry(profile, text);
            }
        } catch (const Error& error) {
            refused = true;
            Log::Warning("The keyring refused, so credentials last until the game ends: {0}", error.what());
        }
    };
}

}  // namespace

SettingsStore& Shared() {
    static SettingsStore& store = *new SettingsStore;
    return store;
}

bool OpenKeyring(const std::string& profile) {
    try {
        // `ReadEntry` throws before `Open` is entered, so a failed read leaves the store without a
        // writer from here.
        Shared().Open("keyring", ReadEntry(profile), WriterFor(profile));
        return true;
    } catch (const Error& error) {
        Log::Info("There is no keyring, so credentials last until the game ends: {0}", error.what());
        return false;
    }
}

}  // namespace wm::CredentialStore
