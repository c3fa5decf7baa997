/*
 * Runs the packer on small content folders and reads its output back as the client or the server
 * would. Each test writes sources, packs them, and then opens bundles or lists from the output
 * folder of the same temporary directory. Packing again in that directory works from the earlier
 * output, which is how the tests see what is redone, renumbered, removed or kept after a failure.
 * The fonts are the one input taken from the machine itself.
 */
#include "packer/packer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "assets/asset_bundle_const.h"
#include "engine/base/text.h"
#include "engine/gui/atlas.h"
#include "engine/gui/text/font_face.h"
#include "engine/gui/text/glyph_fields.h"
#include "engine/io/asset_bundle.h"
#include "engine/io/files.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "support/temp_folder.h"

namespace wm::pack {
namespace {

using testing::HasSubstr;
using testing::Not;

class PackerTest : public testing::Test {
protected:
    void Source(const std::string& path, std::string_view text) { folder.Write("content/" + path, text); }

    PackReport Run() { return Pack({folder / "content", folder / "out"}); }

    // Turns a failed run into its message, and a successful one into a text that none of the
    // expected messages matches.
    std::string Failure() {
        try {
            Run();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no failure";
    }

    Ref<AssetBundle> Open(const std::string& bundle) {
        return AssetBundle::Decode(bundle, folder.Read("out/bundles/" + bundle + ".bundle"));
    }

    std::string Text(const std::string& bundle, const std::string& asset) {
        return Open(bundle)->Load<TextAsset>(asset)->text;
    }

    int ResourceNumber() { return Parse<int>(folder.Read("out/server/version.txt")); }

    // The list lies in a folder named after the resource number, so the path has to be worked out
    // anew after each run.
    std::string ServerList() {
        return folder.Read(Format("out/server/assetbundle/Linux/{0}/{1}", ResourceNumber(),
                                  AssetBundleConst::LZMAASSETBUNDLEINFOFILE));
    }

    int VersionOf(const std::string& bundle) {
        const std::string list = ServerList();
        // The tab after the name keeps a longer name with the same beginning from matching. The
        // version is the fourth field of the line. For a bundle that is not listed, find() gives
        // npos and substr() throws.
        return Parse<int>(SplitNonEmpty(list.substr(list.find(bundle + '\t')))[3]);
    }

    /// Packs, and gives the fields packed beside `face`; the chain's last face, `lastFace`, gets none.
    Ref<GlyphFields> PackFieldsOf(const std::string& face, const std::string& lastFace) {
        Run();
        const Ref<AssetBundle> bundle = Open("dependent/ui/atlas/font");
        // Checked on each use: the last face of the chain is left without fields.
        EXPECT_FALSE(bundle->Load<GlyphFields>(lastFace));
        return bundle->Load<GlyphFields>(face);
    }

    /// Whether `fields` holds the glyph of `character`, and, where it does, the very texels that the live
    /// face rasterises for it.
    static void ExpectPacked(const GlyphFields& fields, FontFace& live, char32_t character, bool isPacked) {
        const Glyph& glyph = live.GlyphOf(character);
        // Both buffers take their size from the live glyph, so fields of another size could not
        // compare equal.
        std::vector<std::uint8_t> rasterised(static_cast<std::size_t>(glyph.size.x) * glyph.size.y);
        std::vector<std::uint8_t> packed(rasterised.size());
        live.Rasterise(glyph, rasterised);
        // A failed assertion leaves only this helper, and the calling test goes on to its next
        // character.
        ASSERT_EQ(fields.Copy(glyph, packed), isPacked) << static_cast<int>(character);
        if (isPacked) {
            EXPECT_EQ(packed, rasterised) << static_cast<int>(character);
        }
    }

    test::TempFolder folder;
};

// Ada has no hat, and a reader that trims her row would take it for a short one: a closing column keeps it
// whole.
TEST_F(PackerTest, MergesTableFragmentsByColumnName) {
    // "Level=1" sets a default, which fills the cell for Ada, who has no such column, and for row
    // 3, whose cell is empty. Row 2 keeps its own 7.
    Source("tables/scene/Npc.tsv", "# people\nID\tName\tLevel=1\n1\tAda\n");
    // The fragment leaves out Name and adds Hat, so its cells are placed by column name and not by
    // position. The comment, the blank line and the Windows line ends must leave no trace in the
    // result.
    Source("tables/scene/Npc.d/mere.tsv", "ID\tLevel\tHat\r\n\r\n2\t7\tstraw\r\n3\t\tfelt\r\n");
    Run();
    EXPECT_EQ(Text("config/scene/npc", "npc"),
              "scene/npc\nID\tName\tLevel\tHat\tRowEnd\n1\tAda\t1\t\t.\n2\t\t7\tstraw\t.\n3\t\t1\tfelt\t.\n");
}

TEST_F(PackerTest, PreLoginTextsAreAlsoMessagesUnlessReworded) {
    // "Wait" has a text in both files: the messages keep "One moment" and the pre-login texts keep
    // "Starting". "Retry" is given only before login, so it is copied to the messages as well.
    Source("texts/bag.tsv", "Bag_0\tSell\nWait\tOne moment\n");
    Source("texts/prelogin/start.tsv", "Wait\tStarting\nRetry\tAgain\n");
    Run();
    EXPECT_EQ(Text("config/message", "Message"),
              "Message\nId\tMessage\nBag_0\tSell\nWait\tOne moment\nRetry\tAgain\n");
    const std::string preLogin = "premessage\nId\tMessage\nWait\tStarting\nRetry\tAgain\n";
    EXPECT_EQ(Text("config/sys/premessage", "PreMessage"), preLogin);
    // The server's folder gets the same text as a plain file, outside any bundle.
    EXPECT_EQ(folder.Read("out/server/PreMessage.txt"), preLogin);
}

TEST_F(PackerTest, RedoesAndRenumbersOnlyWhatChanged) {
    Source("tables/Pets.tsv", "ID\n1\n");
    Source("tables/Items.tsv", "ID\n1\n");
    Run();
    const int first = ResourceNumber();
    // With nothing changed, no job is run and the resource number stays, so clients have nothing
    // new to fetch.
    EXPECT_EQ(Run().jobsRun, 0u);
    EXPECT_EQ(ResourceNumber(), first);

    Source("tables/Pets.tsv", "ID\n1\n2\n");
    EXPECT_EQ(Run().jobsRun, 1u);
    // Only the changed bundle gets a newer version; the other one keeps the number of the run that
    // made it.
    EXPECT_GT(VersionOf("config/pets"), first);
    EXPECT_EQ(VersionOf("config/items"), first);
    // The list has moved to the folder of the new number, and the old folder is removed.
    EXPECT_FALSE(std::filesystem::exists(folder / Format("out/server/assetbundle/Linux/{0}", first)));

    const int second = ResourceNumber();
    // Taking a source away counts as a change too: the number rises, and the bundle leaves both
    // the list and the disk.
    std::filesystem::remove(folder / "content/tables/Items.tsv");
    Run();
    EXPECT_GT(ResourceNumber(), second);
    EXPECT_THAT(ServerList(), Not(HasSubstr("config/items")));
    EXPECT_FALSE(std::filesystem::exists(folder / "out/bundles/config/items.bundle"));

    // The sources are unchanged here, so a packer that looked at them alone would find nothing to
    // do and leave the bundles missing.
    std::filesystem::remove_all(folder / "out/bundles");
    Run();
    EXPECT_EQ(Text("config/pets", "pets"), "pets\nID\n1\n2\n");
}

TEST_F(PackerTest, AChangedStyleReachesEveryLayout) {
    // The three layouts end up in different places: a window's own bundle, the bundle of a shared
    // prefab and a loose file in the package. Each uses the style by name, so none of their own
    // files changes between the two runs.
    Source("layouts/bag/BagUI.xml", R"(<Node style="far"/>)");
    Source("layouts/bag/prefabs/Cell.xml", R"(<Node style="far"/>)");
    Source("resources/Prefab/Component/Mask.xml", R"(<Node style="far"/>)");
    Source("layouts/skin/styles.xml", R"(<Styles><Style name="far" at="1 2"/></Styles>)");
    Run();
    // Only the style sheet changes. A packer that watched just the layout files would leave "1 2"
    // in all three.
    Source("layouts/skin/styles.xml", R"(<Styles><Style name="far" at="30 40"/></Styles>)");
    Run();
    EXPECT_THAT(Text("ui/bagui", "BagUI"), HasSubstr("30 40"));
    EXPECT_THAT(Text("dependent/ui/prefab/cell", "Cell"), HasSubstr("30 40"));
    EXPECT_THAT(folder.Read("out/package/resources/prefab/component/mask.xml"), HasSubstr("30 40"));
}

TEST_F(PackerTest, AnAtlasGathersEveryFileOfItsFolder) {
    // The template's "{color}" is filled in by each sprite that uses it. Its size and border are
    // defaults, which is why "red" is 8 wide and "green", which sets its own size, is 16.
    Source("art/templates/shapes.xml", R"svg(<Sprites><Template name="tile" size="8 8" border="1 2 3 4">
        <linearGradient id="g"><stop stop-color="{color}"/></linearGradient><rect width="8" height="8" fill="url(#g)"/>
    </Template></Sprites>)svg");
    Source("art/atlases/Bag/sheet.xml", R"(<Sprites>
        <Sprite name="red" template="tile" color="#FF0000"/>
        <Sprite name="green" template="tile" color="#00FF00" size="16 16"/>
    </Sprites>)");
    Source("art/atlases/Bag/blue.svg",
           R"(<svg width="4" height="6"><rect width="4" height="6" fill="#00F"/></svg>)");
    Run();
    const Ref<AssetBundle> bundle = Open("dependent/ui/atlas/bag");
    const Ref<Atlas> atlas = bundle->Load<Atlas>("bag");
    const Image page = Image::Decode(bundle->Load<TextAsset>("bag.pic")->text);
    const std::pair<const char*, Color> cases[] = {
        {"red", {1, 0, 0, 1}}, {"green", {0, 1, 0, 1}}, {"blue", {0, 0, 1, 1}}};
    for (const auto& [name, color] : cases) {
        const AtlasSprite* sprite = atlas->Find(name);
        ASSERT_TRUE(sprite) << name;
        // These two pixels lie just outside opposite corners of the sprite. They must repeat its
        // colour, so that smoothing at the edge does not mix in a neighbour or the empty page.
        EXPECT_EQ(page.At(sprite->x - 1, sprite->y - 1), color) << name;
        EXPECT_EQ(page.At(sprite->x + sprite->width, sprite->y + sprite->height), color) << name;
    }
    EXPECT_EQ(atlas->Find("red")->border, Vec4(1, 2, 3, 4));
    EXPECT_EQ(atlas->Find("green")->width, 16);

    // The names differ only in case, which is not enough to keep them apart.
    Source("art/atlases/Bag/Red.svg", R"(<svg width="1" height="1"/>)");
    EXPECT_THAT(Failure(), HasSubstr("sheet.xml:2: the name \"red\" is taken"));
}

TEST_F(PackerTest, AnAtlasKeepsTheHalvedCopiesThatItsSheetAsksFor) {
    Source("art/atlases/Plain/sheet.xml",
           R"(<Sprites><Sprite name="a" size="4 4"><rect width="4" height="4"/></Sprite></Sprites>)");
    Source(
        "art/atlases/Backdrop/sheet.xml",
        R"(<Sprites mipLevels="0"><Sprite name="a" size="4 4"><rect width="4" height="4"/></Sprite></Sprites>)");
    Run();
    const auto levels = [this](const std::string& name) {
        // The default of -1 tells a sheet that does not ask for copies from one that asks for 0
        // levels.
        return nlohmann::json::parse(Text("dependent/ui/atlas/" + name, name + ".atlas"))
            .value("mipLevels", -1);
    };
    EXPECT_EQ(levels("plain"), -1);
    EXPECT_EQ(levels("backdrop"), 0);
}

// A sheet that names a page is packed on that page alone, and its sprites are still found by the atlas's
// name, on that page's picture.
TEST_F(PackerTest, ASheetThatNamesAPageIsPackedApart) {
    // This sheet names no page, so its sprites go to page 0; those of "prices" go to page 1.
    Source("art/atlases/Shop/main.xml", R"(<Sprites>
        <Sprite name="red" size="8 8"><rect width="8" height="8" fill="#F00"/></Sprite>
        <Sprite name="green" size="8 8"><rect width="8" height="8" fill="#0F0"/></Sprite>
    </Sprites>)");
    Source("art/atlases/Shop/prices.xml", R"(<Sprites page="prices">
        <Sprite name="blue" size="6 6"><rect width="6" height="6" fill="#00F"/></Sprite>
    </Sprites>)");
    Run();
    const Ref<AssetBundle> bundle = Open("dependent/ui/atlas/shop");
    const Ref<Atlas> atlas = bundle->Load<Atlas>("shop");
    ASSERT_TRUE(atlas);
    const struct {
        const char* name;
        Color color;
        int page;
    } cases[] = {{"red", {1, 0, 0, 1}, 0}, {"green", {0, 1, 0, 1}, 0}, {"blue", {0, 0, 1, 1}, 1}};
    for (const auto& [name, color, page] : cases) {
        const AtlasSprite* sprite = atlas->Find(name);
        ASSERT_TRUE(sprite) << name;
        EXPECT_EQ(sprite->page, page) << name;
        // The position of a sprite counts from the corner of its own page, so the pixel has to be
        // read from that page's texture.
        EXPECT_EQ(atlas->TextureOf(*sprite)->Pixels().At(sprite->x, sprite->y), color) << name;
    }
    const AtlasSprite& blue = *atlas->Find("blue");
    // The extra page has a picture of its own, named after the atlas and the page.
    EXPECT_EQ(Image::Decode(bundle->Load<TextAsset>("shop_prices.pic")->text).At(blue.x, blue.y),
              Color(0, 0, 1));

    // A sprite is looked up by name alone, so a name may be used once in the whole atlas, even on
    // different pages.
    Source("art/atlases/Shop/more.xml", R"(<Sprites page="prices">
        <Sprite name="red" size="4 4"><rect width="4" height="4"/></Sprite>
    </Sprites>)");
    EXPECT_THAT(Failure(), HasSubstr("Shop already has a sprite red"));
}

TEST_F(PackerTest, AFontsFirstFaceComesWithTheFieldsThatTheClientWouldRasterise) {
    // The faces are read from the system's font folder, so this test and the next need those fonts
    // installed.
    const std::string first = "/usr/share/fonts/truetype/tlwg/Loma.ttf";
    Source("art/fonts.tsv", "thai\t" + first + "\t/usr/share/fonts/truetype/tlwg/Loma-Bold.ttf\n");
    const Ref<GlyphFields> fields = PackFieldsOf("Loma", "Loma-Bold");
    ASSERT_TRUE(fields);
    FontFace live(Files::Read(first));
    // The maker recorded in the packed fields must equal the one that the client's face reports
    // for itself.
    EXPECT_EQ(fields->Maker(), live.FieldMaker());
    // The second character is a mark that is drawn above a consonant, so glyphs that do not stand
    // alone are covered too.
    for (const char32_t character : {U'ก', U'ั', U'A', U'9'}) {
        ExpectPacked(*fields, live, character, true);
    }
}

// A face between the first and the last gets the fields of the listed signs that it has, and of nothing else.
TEST_F(PackerTest, ALaterFaceComesWithTheFieldsOfTheSignsOnly) {
    const std::string later = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    // This chain has three faces, so the one under test is neither the first nor the last.
    Source("art/fonts.tsv", "font\t/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf\t" + later +
                                "\t/usr/share/fonts/truetype/tlwg/Loma-Bold.ttf\n");
    // The line that starts with "#" is a comment, and the signs are separated by spaces.
    Source("art/font_signs.txt", "# Arrows\n\u2193 \u2191\n");
    const Ref<GlyphFields> fields = PackFieldsOf("wqy-microhei", "Loma-Bold");
    ASSERT_TRUE(fields);
    FontFace live(Files::Read(later));
    EXPECT_EQ(fields->Maker(), live.FieldMaker());
    for (const char32_t character : {U'\u2193', U'\u2191'}) {
        ExpectPacked(*fields, live, character, true);
    }
    // An ordinary character that is not among the listed signs must be absent from the fields.
    ExpectPacked(*fields, live, U'\u4F60', false);
}

TEST_F(PackerTest, WideDrawingsTakeAPageOfTheirShape) {
    for (int index = 1; index <= 5; ++index) {
        Source(Format("art/atlases/Views/view{0}.svg", index),
               R"(<svg width="200" height="100"><rect width="200" height="100" fill="#0F0"/></svg>)");
    }
    Run();
    const Image page = Image::Decode(Open("dependent/ui/atlas/views")->Load<TextAsset>("views.pic")->text);
    // The least square page holds them two by three, with a sixth of its drawings' room empty.
    constexpr int kSquarePagesArea = 408 * 312;
    EXPECT_LT(page.width * page.height, kSquarePagesArea);
}

// A large page comes in bands that the client puts together into the page as drawn: the red above, across
// the edge between the first two bands, the blue below.
TEST_F(PackerTest, ALargePageComesInBandsThatMakeThePage) {
    Source("art/atlases/Wide/scene.svg", R"(<svg width="1000" height="600">
        <rect width="1000" height="302" fill="#F00"/><rect y="302" width="1000" height="298" fill="#00F"/>
    </svg>)");
    Run();
    const Ref<AssetBundle> bundle = Open("dependent/ui/atlas/wide");
    // No asset may carry the plain name of the page, as the picture is there only in its numbered
    // bands.
    EXPECT_FALSE(
        std::ranges::any_of(bundle->AllFiles(), [](const AssetFile& file) { return file.name == "wide"; }));
    const Image first = Image::Decode(bundle->Load<TextAsset>("wide_0.pic")->text);
    const Image page = bundle->Load<Atlas>("wide")->GetTexture()->Pixels();
    // The drawing's 600 rows have a margin of 2 above and below.
    ASSERT_EQ(page.height, 604);
    EXPECT_GT(page.height, first.height);
    EXPECT_EQ(page.width, first.width);
    // The red ends after row 303, being 302 rows high below a margin of 2. The colour changes
    // exactly at the cut only if the first band is 304 rows high, so a row lost or doubled in
    // joining the bands would show here.
    EXPECT_EQ(page.At(500, first.height - 1), Color(1, 0, 0));
    EXPECT_EQ(page.At(500, first.height), Color(0, 0, 1));
    // The last row belongs to the margin, which repeats the blue of the drawing's edge.
    EXPECT_EQ(page.At(500, 603), Color(0, 0, 1));
}

// A page of under twice a band's pixels is still cut in two, or one worker would unpack it alone; one of well
// under one and a half bands' stays whole.
TEST_F(PackerTest, APageOfNearlyTwoBandsComesInTwo) {
    // With margins the pages are 500 by 844 and 500 by 564, which is 422,000 and 282,000 pixels.
    for (const auto& [name, height] : {std::pair("Tall", 840), std::pair("Short", 560)}) {
        Source(Format("art/atlases/{0}/scene.svg", name),
               Format(R"(<svg width="496" height="{0}"><rect width="496" height="{0}" fill="#F00"/></svg>)",
                      height));
    }
    Run();
    const auto bands = [this](const std::string& name) {
        // A page that was not cut has no list of bands, so it counts as 0 and not as 1.
        return nlohmann::json::parse(Text("dependent/ui/atlas/" + name, name + ".atlas"))
            .value("bands", nlohmann::json::array())
            .size();
    };
    EXPECT_EQ(bands("tall"), 2U);
    EXPECT_EQ(bands("short"), 0U);
}

TEST_F(PackerTest, RulesDecideWhereBundlesShipAndWhenTheyInstall) {
    // "config/pets" fits both lines, and the first, which names it in full, decides.
    // "config/prices" fits only the pattern.
    Source("bundles.tsv", "config/pets\tpackage\tdemand\nconfig/p*\tserver\tstart\n");
    Source("tables/Pets.tsv", "ID\n");
    Source("tables/Prices.tsv", "ID\n");
    Run();
    EXPECT_THAT(Text("config/sys/loadabpolicy", "loadabpolicy"),
                HasSubstr("config/pets\t10\t0\t1\nconfig/prices\t100\t0\t0\n"));
    const std::string packaged =
        folder.Read(Format("out/package/Linux/{0}", AssetBundleConst::LZMAASSETBUNDLEINFOFILE));
    // The list in the package names only what ships with it, so "config/prices" must be looked for
    // in the server's list.
    EXPECT_THAT(packaged, HasSubstr("config/pets"));
    EXPECT_THAT(packaged, Not(HasSubstr("config/prices")));
    EXPECT_THAT(ServerList(), HasSubstr("config/prices"));
}

TEST_F(PackerTest, FaultsNameTheirPlaceAndKeepTheLastGoodOutput) {
    Source("tables/Item.tsv", "ID\tPrice=0\n1\t5\n");
    Source("texts/bag.tsv", "Bag_0\tSell\n");
    Source("layouts/bag/BagUI.xml", "<Node/>");
    // This run succeeds and leaves the output that every failing run below must not touch.
    Run();
    const std::string list = ServerList();
    // Each case adds one file to the good content. Line numbers count blank lines, as the first
    // case for "texts/shop.tsv" shows. The two BagUI layouts clash although their folders differ,
    // because the folder is not part of the bundle's name.
    const struct {
        const char* file;
        const char* text;
        const char* expected;
    } cases[] = {
        {"tables/Item.d/a.tsv", "ID\n2\n1\n", "a.tsv:3: the key \"1\" is taken by"},
        {"tables/Item.d/a.tsv", "Price\tID\n", "a.tsv:1: the first column must be the key"},
        {"tables/Item.d/a.tsv", "ID\tPrice=9\n", "a.tsv:1: \"Price\" already has the default 0"},
        {"tables/Item.d/a.tsv", "ID\n2\t3\n", "a.tsv:2: 2 cells for 1 columns"},
        {"texts/shop.tsv", "\nBag_0\tBuy\n", "shop.tsv:2: the key \"Bag_0\" is taken"},
        {"texts/shop.tsv", "Shop_0 Buy\n", "shop.tsv:1: expected a key, one tab and a text"},
        {"layouts/shop/ShopUI.xml", "<Node>\n<Node style='odd'/></Node>", "ShopUI.xml:2"},
        {"layouts/shop/BagUI.xml", "<Node/>", "shop/BagUI.xml: makes ui/bagui:bagui.xml, and so does"},
        {"art/textures/a.svg", "<svg>\n<g>\n</svg>", "a.svg:3"},
        {"art/textures/a.xml", "<Sprites>\n<Sprite name='a' size='8 8' border='4 0 4 0'/></Sprites>",
         "a.xml:2: the border"},
        {"art/textures/a.xml", "<Sprites>\n<Sprite name='a' template='b'/></Sprites>",
         "a.xml:2: there is no template"},
        {"art/textures/a.xml",
         "<Sprites>\n<Sprite name='a' size='8 8'><Glyph name='zz' at='4 4' size='8'/></Sprite></Sprites>",
         "a.xml:2: no glyph is called \"zz\""},
    };
    for (const auto& [file, text, expected] : cases) {
        Source(file, text);
        EXPECT_THAT(Failure(), HasSubstr(expected));
        // The list must be the same to the letter, and still be found under the same resource
        // number, which ServerList() reads again.
        EXPECT_EQ(ServerList(), list);
        // The file is removed so that the next case fails through its own fault and not through
        // this one.
        std::filesystem::remove(folder / "content/" + file);
    }
}

}  // namespace
}  // namespace wm::pack
