/*
 * Covers values saved through LocalSave and the loading of ClientConfig from JSON. LocalSave keeps
 * ordinary values in the shared SettingsStore, so the tests can write through one and tamper
 * through the other. Tests that need files make their own temporary folder.
 */
#include "core/local_save.h"

#include <gmock/gmock.h>

#include "core/client_config.h"
#include "engine/io/settings_store.h"
#include "engine/platform/application.h"
#include "engine/platform/credential_store.h"
#include "support/temp_folder.h"

namespace wm {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(LocalSave, AValueEditedOutsideTheGameReadsAsTheDefault) {
    SettingsStore& store = SettingsStore::Shared();
    LocalSave::SetInt("int", -5);
    LocalSave::SetFloat("float", 1.0004F);
    LocalSave::SetString("text", "{0}");
    LocalSave::SetInt("two", 2);
    EXPECT_EQ(LocalSave::GetInt("int", 7), -5);
    EXPECT_EQ(LocalSave::GetFloat("float", 7), 1.0004F);
    EXPECT_EQ(LocalSave::GetString("text", "default"), "{0}");
    EXPECT_EQ(LocalSave::GetString("never", "default"), "default");
    // A stored 2 reads as false and not as the default true, because the entry itself is intact.
    EXPECT_FALSE(LocalSave::GetBool("two", true));

    // Writing to the store directly goes round LocalSave's own bookkeeping. For text only the
    // companion entry text_used_key changes, yet the untouched text is rejected too. A rejected
    // entry still exists as far as HasKey is concerned.
    store.SetInt("int", 6);
    store.SetFloat("float", 1.5F);
    store.SetInt("text_used_key", 50);
    EXPECT_EQ(LocalSave::GetInt("int", 7), 7);
    EXPECT_EQ(LocalSave::GetFloat("float", 7), 7);
    EXPECT_EQ(LocalSave::GetString("text", "default"), "default");
    EXPECT_TRUE(LocalSave::HasKey("int"));
}

TEST(LocalSave, NothingOfACredentialReachesTheSettingsFile) {
    const test::TempFolder folder;
    // Points the session bus at a socket that does not exist, so that no keyring can be opened;
    // the assertion below ends the test if one opens anyway.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + folder / "no-bus").c_str(), 1);
    ASSERT_FALSE(CredentialStore::OpenKeyring("test"));
    SettingsStore::Shared().OpenFile(folder / "settings.json");
    LocalSave::SetString(LocalSaveDef::LOGIN_ACCOUNT, "robin");
    LocalSave::SetString(LocalSaveDef::LOGIN_PASSWORD, "hush");
    Application::Shutdown();

    EXPECT_EQ(LocalSave::GetString(LocalSaveDef::LOGIN_PASSWORD), "hush");
    // The file is read after Shutdown, so it includes whatever shutdown writes.
    EXPECT_THAT(folder.Read("settings.json"), testing::AllOf(HasSubstr("robin"), Not(HasSubstr("PASSWORD"))));
    LocalSave::DeleteAll();
    EXPECT_FALSE(LocalSave::HasKey(LocalSaveDef::LOGIN_PASSWORD));
}

TEST(LocalSave, LoggingOutForgetsTheLoginsChoicesOnly) {
    LocalSave::SetInt(LocalSaveDef::SFX_VOLUME, 0);
    LocalSave::SetBool(LocalSaveDef::ACCEPT_PRIVACY_SIGN, true);
    LocalSaveTool::DeleteRestarGameCache();
    // The default of 50 differs from the saved 0, so a volume that survived would show.
    EXPECT_EQ(LocalSave::GetInt(LocalSaveDef::SFX_VOLUME, 50), 50);
    EXPECT_TRUE(LocalSave::GetBool(LocalSaveDef::ACCEPT_AGREEMENT_SIGN));
}

TEST(ClientConfig, OmittedMembersKeepTheirDefaultsAndFaultsNameTheFile) {
    const test::TempFolder folder;
    folder.Write("client.json", R"({"backEndUrl": "https://a.test", "channelId": 4})");
    const ClientConfig config = ClientConfig::Load(folder / "client.json");
    EXPECT_EQ(config.backEndUrl, "https://a.test");
    EXPECT_EQ(config.channelId, 4);
    EXPECT_EQ(config.settingsKey, ClientConfig().settingsKey);

    // Cut-off JSON, a string where a number belongs, and an array in place of the object. Each
    // error has to name the file without quoting its contents, here the word hush.
    for (const char* text : {R"({"cipherKey": "hush)", R"({"channelId": "4"})", "[]"}) {
        folder.Write("client.json", text);
        EXPECT_THAT(
            [&] { ClientConfig::Load(folder / "client.json"); },
            testing::ThrowsMessage<Error>(testing::AllOf(HasSubstr("client.json"), Not(HasSubstr("hush")))));
    }
}

}  // namespace
}  // namespace wm
