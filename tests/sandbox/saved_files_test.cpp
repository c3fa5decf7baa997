/*
 * Damaged save files are laid out one at a time and opened by the code that owns them. Each must
 * raise an Error that names the file, and the file must afterwards lie beside its old place under
 * the added ending ".damaged". A table holds the cases, so another saved file is covered by adding
 * a row.
 */
#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "sandbox/roles/access_tokens.h"
#include "sandbox/roles/role_store.h"
#include "sandbox/web/accounts.h"
#include "sandbox/web/role_reports.h"
#include "support/temp_folder.h"

namespace wm::sandbox {
namespace {

// The name is a path below the temporary folder, and open must make the owner read just that file.
struct SavedFile {
    const char* name;
    const char* damage;
    std::function<void(const test::TempFolder&)> open;
};

// The server keeps its files in the folder's "state", which is why its rows carry that prefix. The
// read goes through Run, because server data is reached on the server's own thread.
void OpenWithServer(const test::TempFolder& folder, const std::function<void(GameServer&)>& read) {
    GameServer server(GameServerSetup{folder / "state", WM_CONTENT_DIR "/bundles"});
    server.Run([&] { read(server); });
}

// The first and third texts are well-formed JSON of the wrong shape, so parsing alone does not
// catch them. The second breaks off midway, and the last is no JSON at all.
const SavedFile kSavedFiles[] = {
    {"role_reports.json", "[{\"accountId\": 7}]",
     [](const test::TempFolder& folder) { RoleReports reports(folder / "role_reports.json"); }},
    {"accounts.json", "[{\"name\": \"wren\"",
     [](const test::TempFolder& folder) { Accounts accounts(folder / "accounts.json"); }},
    {"state/access_tokens.json", "{\"7\": [1]}",
     [](const test::TempFolder& folder) {
         OpenWithServer(folder, [](GameServer& server) { IsAccessTokenValid(server, 7, "token"); });
     }},
    {"state/roles.json", "not json",
     [](const test::TempFolder& folder) {
         OpenWithServer(folder, [](GameServer& server) { RoleStore::Of(server); });
     }},
};

// Read as empty, the next save would have written over what the file still held.
TEST(SavedFiles, ADamagedFileIsAnErrorThatNamesItAndKeepsItAside) {
    for (const SavedFile& saved : kSavedFiles) {
        SCOPED_TRACE(saved.name);
        const test::TempFolder folder;
        folder.Write(saved.name, saved.damage);
        try {
            saved.open(folder);
            // This failure does not end the test, so the checks on the files below still run.
            ADD_FAILURE() << "read without an error";
        } catch (const Error& error) {
            EXPECT_TRUE(Contains(error.what(), folder / saved.name)) << error.what();
        }
        EXPECT_EQ(folder.Read(std::string(saved.name) + ".damaged"), saved.damage);
        EXPECT_FALSE(std::filesystem::exists(folder / saved.name));
    }
}

}  // namespace
}  // namespace wm::sandbox
