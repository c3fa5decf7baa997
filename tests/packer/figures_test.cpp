/*
 * Builds small creatures from XML and checks their geometry, clips, colours and error messages.
 * Each test writes a body into a creature file in a temporary folder and reads it as an element.
 * It then builds a figure against a small shared library that supplies a colour, a piece and two
 * plans. Skinned models are flattened, at a moment of a clip or at rest, so that plain bounds can
 * be compared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "packer/figures/cast.h"
#include "packer/figures/motion.h"
#include "support/temp_folder.h"

namespace wm::art {
namespace {

// The piece that uses itself does no harm when the library is read; it fails when a creature uses
// it. The plan "bird" adds its wing keys to the clip "Flap" that it inherits from "base".
constexpr const char* kLibrary = R"(<Library>
  <Palette fur="#ff0000"/>
  <Piece name="Loop"><Use piece="Loop"/></Piece>
  <Plan name="base"><Clip name="Flap Rest"><Hold bone="Root" move="0 1 0"/></Clip></Plan>
  <Plan name="bird" extends="base"><Clip name="Flap"><Keys bone="Wing" turn=".5 0 0 90"/></Clip></Plan>
</Library>)";

class FiguresTest : public testing::Test {
protected:
    Element Source(const std::string& body) {
        folder.Write("Pet.xml", "<Creature plan=\"bird\">\n" + body + "</Creature>");
        return Element::Read(folder / "Pet.xml");
    }

    Library ReadLibrary() {
        folder.Write("library.xml", kLibrary);
        return Library({folder / "library.xml"});
    }

    test::TempFolder folder;
    // Must be declared after `folder`, because members are initialised in order and ReadLibrary()
    // writes its file there.
    Library library = ReadLibrary();
};

TEST_F(FiguresTest, MirroredLimbsMoveAsMirrorImagesOnTopOfTheInheritedClip) {
    const Element source = Source(
        R"(<Bone name="Wing" at="1 0 0" mirror="1"><Ball at="3 0 0" size=".001" color="fur"/></Bone>)");
    const Figure figure = BuildFigure(source, library);
    const Model model = figure.Skinned("Skin");
    const std::vector<Clip> clips = BuildClips(figure, 10, source, library);
    ASSERT_EQ(clips.size(), 2u);

    // The ball at x 3 is 2 beyond the wing's joint at x 1. Halfway through, the quarter turn takes
    // it to x 1 and y 2, and the inherited hold lifts it by 10, its move of 1 times the 10 given
    // to BuildClips. That makes y 12, with the mirrored ball at x -1. At the end the turn is
    // undone, which leaves x 3 and y 10.
    const Bounds raised = model.Flatten(&clips[0], 0.5f).Measure();
    EXPECT_LT(glm::distance(raised.min, {-1, 12, 0}), 0.01f);
    EXPECT_LT(glm::distance(raised.max, {1, 12, 0}), 0.01f);
    EXPECT_LT(glm::distance(model.Flatten(&clips[0], 1).Measure().max, {3, 10, 0}), 0.01f);
}

TEST_F(FiguresTest, TheShinyFormChangesOnlyTheColoursItNames) {
    const Element source = Source(R"(<Palette horn="#00ff00"/><Flash fur="#0000ff"/>
                                     <Ball color="fur*0.5"/><Ball color="horn"/>)");
    // Only "fur" is renamed to blue, so half of it is (0, 0, 0.5), while "horn" stays green. The
    // ordinary figure still takes its red from the library, halved to 0.5.
    const Shape shiny = BuildFlashFigure(source, library).shape;
    EXPECT_EQ(shiny.vertices.front().color, glm::vec4(0, 0, 0.5f, 1));
    EXPECT_EQ(shiny.vertices.back().color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(BuildFigure(source, library).shape.vertices.front().color, glm::vec4(0.5f, 0, 0, 1));
}

// An outfit part is dressed on the role's bones by their names: it needs only the bones its skin follows.
TEST_F(FiguresTest, APartKeepsTheBonesItsSkinFollowsAndWhatHoldsThem) {
    const Element source = Source(R"(<Bone name="Neck" at="0 1 0"><Bone name="Head" at="0 1 0">
                                       <Ball at="0 1 0" size=".5" color="fur"/></Bone></Bone>
                                     <Bone name="Tail" at="0 -1 0"/>)");
    const Model whole = BuildFigure(source, library).Skinned("Skin");
    const Model part = whole.WithTheBonesItsSkinsFollow();
    std::vector<std::string> names;
    for (const ModelNode& node : part.nodes) {
        names.push_back(node.name);
    }
    // No ball hangs on Neck itself; it is kept because it holds Head.
    EXPECT_THAT(names, testing::IsSupersetOf({"Neck", "Head", "Skin"}));
    EXPECT_THAT(names, testing::Not(testing::Contains("Tail")));
    EXPECT_LT(part.nodes.size(), whole.nodes.size());
    // The skin lands where it did, on bones of the same names.
    const Bounds before = whole.Flatten().Measure();
    const Bounds after = part.Flatten().Measure();
    EXPECT_EQ(after.min, before.min);
    EXPECT_EQ(after.max, before.max);
    // The skin is the last node of both models.
    const std::vector<Vertex>& kept = part.nodes.back().shape.vertices;
    const std::vector<Vertex>& was = whole.nodes.back().shape.vertices;
    ASSERT_EQ(kept.size(), was.size());
    for (std::size_t index = 0; index < kept.size(); ++index) {
        // Dropping a bone can shift the indices of those behind it, so bones are compared by name
        // and not by number.
        EXPECT_EQ(part.nodes.at(kept[index].skin.first).name, whole.nodes.at(was[index].skin.first).name);
    }
}

TEST_F(FiguresTest, FaultsNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Ball color="fir"/>)", R"(Pet.xml:2: <Ball>: no colour is named "fir")"},
        {R"(<Ball color="fur" at="1 2"/>)", R"(Pet.xml:2: <Ball>: "at" needs 3 numbers)"},
        {R"(<Bowl/>)", "Pet.xml:2: <Bowl>: unknown element"},
        {R"(<On bone="Tail"/>)", R"(Pet.xml:2: <On>: no bone is named "Tail")"},
        {"<Ball color='fur' size='.1'>\n<Spot size='.2' color='fur'/></Ball>", "Pet.xml:3: <Spot>: a decal"},
        {R"(<Use piece="Loop"/>)", "library.xml:3: <Piece>: a piece uses itself"}};
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { BuildFigure(Source(fault.first), library); },
                    testing::ThrowsMessage<pack::SourceError>(testing::HasSubstr(fault.second)));
    }
}

}  // namespace
}  // namespace wm::art
