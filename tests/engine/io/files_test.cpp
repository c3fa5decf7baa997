/*
 * Checks names, writes and reads of files, and a settings store that loads JSON text and writes it
 * back in batches. Cases that need real files work in a temporary folder of their own, while those
 * on batching and closing hand the store a writer function and count its calls. There, time passes
 * through the frames that the test runs, so the order of changes, frames and flushes decides what
 * is written. Errors the store doesn't throw are looked for in the log.
 */
#include "engine/io/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/base/clock.h"
#include "engine/io/settings_store.h"
#include "engine/scene/scene_loop.h"
#include "support/log_check.h"
#include "support/temp_folder.h"

namespace wm {
namespace {

TEST(Files, OnlyNamesThatStayBelowTheFolderAreSafe) {
    for (const char* name : {"a", "ui/loadingui", "a..b/.c", "名前"}) {
        EXPECT_TRUE(Files::IsSafeRelativeName(name)) << name;
    }
    // One way to break the rule each: "a/../../b" climbs above the folder after a step down, and
    // "a/.." is refused although it ends at the folder itself.
    for (const char* name :
         {"", "/etc/passwd", "..", "../a", "a/../../b", "a/..", "a\\b", "a//b", "a/", ".", "a\nb"}) {
        EXPECT_THROW(Files::Below("/data", name), Error) << name;
    }
    // The length is given because the literal holds a NUL: a view made from the pointer alone
    // would end there and test ".." instead.
    EXPECT_FALSE(Files::IsSafeRelativeName(std::string_view("..\0a", 4)));
}

TEST(Files, AnInterruptedWriteKeepsThePreviousFile) {
    const test::TempFolder folder;
    Files::WriteAtomically(folder / "new/file", "old");

    // The limit acts as a full disk: the 200-byte write fails past 100 bytes. The hard limit stays
    // as it was, so the soft one can be raised again afterwards.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit fullDisk{100, before.rlim_max};
    // Unless ignored, this signal would end the process at the limit; ignored, the write returns
    // an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    EXPECT_THROW(Files::WriteAtomically(folder / "new/file", std::string(200, 'x')), Error);
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_EQ(Files::Read(folder / "new/file"), "old");
    // A single entry shows that the failed write left no partial copy beside the old file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "new"), {}), 1);
    EXPECT_FALSE(Files::ReadIfPresent(folder / "absent"));
    EXPECT_THROW(Files::Read(folder / "new"), Error);
}

TEST(Files, AReadIntoStorageOfAnotherFileHoldsOnlyItsOwnBytes) {
    const test::TempFolder folder;
    Files::WriteAtomically(folder / "long", std::string(5000, 'l'));
    Files::WriteAtomically(folder / "short", "short");
    Files::WriteAtomically(folder / "empty", "");

    std::string storage = Files::Read(folder / "long");
    const char* const kept = storage.data();
    Files::ReadInto(folder / "short", storage);
    EXPECT_EQ(storage, "short");
    // The same address shows that the 5000-byte buffer was reused for the five bytes of "short".
    EXPECT_EQ(storage.data(), kept);
    Files::ReadInto(folder / "empty", storage);
    EXPECT_EQ(storage, "");
    Files::ReadInto(folder / "long", storage);
    EXPECT_EQ(storage, std::string(5000, 'l'));
    EXPECT_THROW(Files::ReadInto(folder / "absent", storage), Error);
}

// Past the size from which the storage is put on large pages, and not a whole number of them.
TEST(Files, AFileOfMegabytesIsReadWhole) {
    constexpr std::size_t kSize = 5 * 1024 * 1024 + 4099;
    const test::TempFolder folder;
    std::string bytes(kSize, '\0');
    for (std::size_t index = 0; index < kSize; ++index) {
        // Multiplying by 7 repeats every 256 bytes, so the page number is added to tell pages
        // apart: byte 0 is 0 and byte 4096 is 1. A block read into the wrong page would show.
        bytes[index] = static_cast<char>(index * 7 + index / 4096);
    }
    Files::WriteAtomically(folder / "large", bytes);

    std::string storage = "small";
    Files::ReadInto(folder / "large", storage);
    // Compared inside EXPECT_TRUE so that a failure doesn't print megabytes.
    EXPECT_TRUE(storage == bytes);
    Files::ReadInto(folder / "large", storage);
    EXPECT_TRUE(storage == bytes);
}

TEST(SettingsStore, ValuesKeepTheirKindsAcrossRuns) {
    const test::TempFolder folder;
    SettingsStore first;
    first.OpenFile(folder / "settings.json");
    first.SetInt("int", -5);
    // A whole float may look like an integer in JSON, but must still come back as a float.
    first.SetFloat("whole", 2);
    first.SetFloat("fraction", 1.0004F);
    first.SetString("text", "é\n\"");
    first.SetInt("gone", 1);
    first.DeleteKey("gone");
    first.Flush();

    SettingsStore second;
    second.OpenFile(folder / "settings.json");
    EXPECT_EQ(second.GetInt("int"), -5);
    EXPECT_EQ(second.GetFloat("whole"), 2);
    EXPECT_EQ(second.GetFloat("fraction"), 1.0004F);
    EXPECT_EQ(second.GetString("text"), "é\n\"");
    // The key holds a string, so asking for an integer gives the default.
    EXPECT_EQ(second.GetInt("text", 7), 7);
    EXPECT_FALSE(second.HasKey("gone"));
}

// A kill between writing the new copy and renaming it leaves the copy; the next start clears only those.
TEST(SettingsStore, OpeningRemovesTheCopiesThatKilledWritesLeft) {
    const test::TempFolder folder;
    Files::WriteAtomically(folder / "settings.json", R"({"a": 1})");
    const List<std::string> leftovers = {"settings.json.4242-0.part", "settings.json.7-13.part"};
    // Each departs from the leftovers' pattern in one place: the ending, a letter among the
    // digits, a missing first number, another file's name, text after ".part", or a missing dot.
    const List<std::string> others = {"settings.json.bak",           "settings.json.4242-x.part",
                                      "settings.json.-0.part",       "other.json.4242-0.part",
                                      "settings.json.4242-0.part.1", "settings.json4242-0.part"};
    for (const List<std::string>& names : {leftovers, others}) {
        for (const std::string& name : names) {
            Files::WriteAtomically(folder / name, "{");
        }
    }

    SettingsStore store;
    store.OpenFile(folder / "settings.json");

    EXPECT_EQ(store.GetInt("a"), 1);
    for (const std::string& name : leftovers) {
        EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    }
    for (const std::string& name : others) {
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    }
}

TEST(SettingsStore, WritesAreBatchedAndRetried) {
    WallClock::StepFrom({});
    int writes = 0;
    bool diskIsFull = true;
    SettingsStore store;
    store.Open("settings", "", [&](const std::string&) {
        if (diskIsFull) {
            throw Error("no space");
        }
        ++writes;
    });
    store.SetInt("a", 1);
    SceneLoop::RunFrame(2);
    SceneLoop::RunFrame(2);
    EXPECT_EQ(test::ExpectError("no space"), 1);

    diskIsFull = false;
    // Nothing has changed since the failure, so this write comes from the change that the store
    // kept.
    SceneLoop::RunFrame(2);
    EXPECT_EQ(writes, 1);
    // Changes in 15 frames of 0.1 add up to 1.5 and give one more write: a steady stream of
    // changes neither writes on each frame nor puts the write off for good.
    for (int frame = 0; frame < 15; ++frame) {
        store.SetInt("b", frame);
        SceneLoop::RunFrame(0.1);
    }
    EXPECT_EQ(writes, 2);
}

// A closed store writes nowhere: neither the changes it had not written nor later ones.
TEST(SettingsStore, AClosedStoreWritesNothingMore) {
    WallClock::StepFrom({});
    int writes = 0;
    SettingsStore store;
    store.Open("settings", "", [&](const std::string&) { ++writes; });
    store.SetInt("a", 1);
    store.Close();
    EXPECT_FALSE(store.HasKey("a"));
    store.SetInt("b", 2);
    // Both ways to the writer are tried, a long frame and an explicit flush.
    SceneLoop::RunFrame(2);
    store.Flush();
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(store.GetInt("b"), 2);
}

TEST(SettingsStore, AMalformedFileGivesOneErrorThatQuotesNothing) {
    const test::TempFolder folder;
    // Text cut off inside a string, valid JSON that is no object, and a number too large for a
    // double.
    for (const char* text : {"{\n\"a\": \"hush", "[1]", "{\"a\": 1e999}"}) {
        folder.Write("settings.json", text);
        SettingsStore store;
        store.OpenFile(folder / "settings.json");
        EXPECT_EQ(test::ExpectError("settings.json:"), 1) << text;
        EXPECT_FALSE(store.HasKey("a"));
    }
    // The first text breaks off on its second line, hence the 2; its unfinished value must not
    // reach the log.
    EXPECT_THAT(test::LoggedText(), testing::HasSubstr("settings.json:2:"));
    EXPECT_THAT(test::LoggedText(), testing::Not(testing::HasSubstr("hush")));
}

}  // namespace
}  // namespace wm
