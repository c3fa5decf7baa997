/*
 * Pins the results of the text helpers: cell parsing, markup removal, encryption over Base64,
 * bundle names and locale numbers. Each test feeds fixed input and compares the outcome or expects
 * an Error. They share no state except the LC_ALL variable, which the language test sets for the
 * whole process.
 */
#include <gmock/gmock.h>

#include "core/aes.h"
#include "core/base64.h"
#include "core/md5_utility.h"
#include "core/oriel_utility.h"
#include "core/string_tool.h"
#include "support/log_check.h"

namespace wm {
namespace {

enum class Fruit : int { Apple, Plum = 7 };

// An empty cell gives no value, while unreadable or out-of-range text throws. For bool the word
// false reads as true; of the two cells here only 0 gives false.
TEST(StringTool, ParsesCells) {
    EXPECT_EQ(StringTool::ParseValue<std::uint32_t>(" 4000000000\u3000"), 4000000000U);
    EXPECT_EQ(StringTool::ParseValue<float>("1,500.5"), 1500.5F);
    EXPECT_EQ(StringTool::ParseValue<bool>("false"), true);
    EXPECT_EQ(StringTool::ParseValue<bool>("0"), false);
    EXPECT_EQ(StringTool::ParseValue<Fruit>("pLUM"), Fruit::Plum);
    EXPECT_EQ(StringTool::ParseValue<Fruit>("7"), Fruit::Plum);
    EXPECT_EQ(StringTool::ParseValue<int>(""), std::nullopt);
    EXPECT_THROW(StringTool::ParseValue<Fruit>("Pear"), Error);
    EXPECT_THROW(StringTool::ParseValue<std::uint32_t>("-1"), Error);
    EXPECT_THROW(StringTool::ParseValue<std::int16_t>("40000"), Error);
    // Number lists skip empty cells. String lists keep a blank one in the middle, trimmed to
    // nothing, and drop the one after the final separator.
    EXPECT_EQ(StringTool::GetList<int>("1,,2,", ','), (List<int>{1, 2}));
    EXPECT_EQ(StringTool::GetList<std::string>("a; ;b;", ';'), (List<std::string>{"a", "", "b"}));
    EXPECT_THROW(StringTool::GetList<int>("1,2", ';'), Error);
}

TEST(StringTool, RemovesMarkupWithinALine) {
    // A tag runs from an opening bracket to the nearest closing one on the same line, so [[a]]
    // loses [[a] and keeps the last bracket.
    const std::pair<const char*, const char*> cases[] = {
        {"[b]bold[/b] and [00ff00]green[-]", "bold and green"},
        {"a[b", "a[b"},
        {"[a\nb][c]d", "[a\nb]d"},
        {"[[a]]", "]"}};
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(StringTool::RemoveBBCode(text), plain);
    }
}

TEST(AES, SpeaksStandardCbcAndRefusesWhatItCannotRead) {
    const std::string key = "0123456789ABCDEF0123456789ABCDEF";
    const std::string iv = "FEDCBA9876543210";
    EXPECT_EQ(AES::Encrypt("wild héron", key, iv), "PSnQyTE1PDvmYMLkF4MhNg==");
    // Texts of 0, 1 and 2 bytes meet each form of Base64 padding, and the 16-byte one fills a
    // cipher block exactly. The line break added to the ciphertext must be ignored.
    for (const std::string text : {"", "a", "ab", "exactly 16 bytes", "寵物"}) {
        EXPECT_EQ(AES::Decrypt(AES::Encrypt(text, key, iv) + "\r\n", key, iv), text);
        EXPECT_EQ(Base64::Decode(Base64::Encode(text)), text);
    }
    // QUJD is valid Base64 but carries only 3 bytes, short of a 16-byte block. The last text does
    // make a whole block, so its length gives no ground for refusing it.
    for (const char* text : {"{\"code\":0}", "====", "QQ=A", "QUJD", "", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        EXPECT_THAT([&] { AES::Decrypt(text, key, iv); },
                    testing::ThrowsMessage<Error>(testing::StartsWith("decrypt error ")))
            << text;
    }
    EXPECT_THROW(AES::Encrypt("a", key.substr(0, 20), iv), Error);
    EXPECT_THAT(test::LoggedText(), testing::HasSubstr("key bits:160,iv bits:128"));
}

TEST(MD5Utility, NamesStoredBundles) {
    // The digits are the MD5 of abc, not of the whole path: the first eight in two groups as the
    // folder, then all 32 in five groups. A backslash must separate folder and name just as a
    // slash does.
    EXPECT_EQ(MD5Utility::GetABPathMD5String("abc/abc"), "9001-5098/90015098-3CD2-4FB0-D696-3F7D28E17F72");
    EXPECT_EQ(MD5Utility::GetABPathMD5String("a/bc\\abc"), MD5Utility::GetABPathMD5String("abc/abc"));
}

TEST(OrielUtility, NumbersTheDevicesLanguage) {
    // The region matters for Chinese: zh gives 6, zh_CN 40 and zh_HK 41. LC_ALL overrides the
    // other locale variables, so the machine's own settings have no say.
    const std::pair<const char*, int> cases[] = {{"C.UTF-8", 10}, {"de_AT.UTF-8", 15}, {"nb_NO", 26},
                                                 {"vi_VN", 39},   {"zh_CN.UTF-8", 40}, {"zh_HK", 41},
                                                 {"zh", 6},       {"sw_KE", 42}};
    for (const auto& [locale, number] : cases) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(OrielUtility::GetSystemLanguage(), number) << locale;
    }
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(OrielUtility::GetCountryEnglishName(), "Empty");
}

}  // namespace
}  // namespace wm
