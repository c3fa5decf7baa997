/*
 * Expands layout text with a small style sheet, parses the result into a prefab and checks the
 * nodes that come out. The second test breaks one element at a time and checks which source and
 * line the error names.
 */
#include <gmock/gmock.h>

#include "engine/scene/prefab_xml.h"
#include "engine/scene/probe.h"
#include "engine/scene/style_sheet.h"

namespace wm {
namespace {

constexpr std::string_view kStyles = R"xml(<Styles>
  <Style name="raised" at="0 10" number="1"/>
  <Style name="box" as="Probe" base="raised" number="$(width / 2 + 1)">
    <Param name="width"/>
    <Param name="lid" default=""/>
    <Node name="Inside" at="$(at.y) 0"><Slot/></Node>
    <Node name="$(lid)" if="$(lid)"/>
  </Style>
  <Style name="loop"><Use prefab="loop"/></Style>
</Styles>)xml";

Ref<Prefab> Build(std::string_view layout) {
    StyleSheet sheet;
    sheet.Add("styles.xml", kStyles);
    return ParsePrefab(sheet.Expand("layout.xml", layout));
}

TEST(Layout, ExpandsStylesParametersSlotsAndRepeats) {
    const auto prefab = Build(R"xml(<Prefab layer="UI">
      <Repeat count="2" from="1">
        <Use name="Box$(i)" prefab="box" width="$(i * 10)"><Node name="Toy$(i)"/></Use>
      </Repeat>
      <Use name="Lidded" prefab="box" width="0" lid="Lid" at="0 5">
        <At path="Lid" scale="2"><With class="Probe" enabled="false" partner="/Box2"/></At>
      </Use>
    </Prefab>)xml");
    const auto root = prefab->Root();
    // In the second repeat i is 2, so width is 20 and number is 20 / 2 + 1 = 11. Its lid is empty,
    // so the lid node is left out and Inside is the one child.
    EXPECT_EQ(root->Get<Probe>("Box2")->number, 11);
    EXPECT_EQ(root->Find("Box2")->ChildCount(), 1);
    EXPECT_EQ(root->Find("Box2/Inside/Toy2")->Layer(), root->Layer());
    // The 5 is the y of the use's own at="0 5", which wins over the 10 that "raised" gives.
    EXPECT_EQ(root->Find("Lidded/Inside")->LocalPosition(), Vec3(5, 0, 0));
    EXPECT_EQ(root->Find("Lidded/Lid")->LocalScale(), Vec3(2));
    EXPECT_EQ(root->Get<Probe>("Lidded/Lid")->partner, root->Get<Probe>("Box2"));
    EXPECT_FALSE(root->Get<Probe>("Lidded/Lid")->Enabled());
}

TEST(Layout, NamesTheFileAndLineOfAFault) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Node>", "layout.xml:3"},
        {"<Nonsense/>", "layout.xml:2: Nonsense"},
        {"<Probe colour='red'/>", "layout.xml:2: colour"},
        {"<Probe number='many'/>", "layout.xml:2: number"},
        {"<Probe partner='Nobody'/>", "layout.xml:2: partner"},
        {"<Node at='1 nan'/>", "layout.xml:2: at"},
        {"<Node style='unknown'/>", "layout.xml:2"},
        {"<Use prefab='box'/>", "layout.xml:2"},
        {"<Use prefab='box' width='wide'/>", "styles.xml:3"},
        {"<Use prefab='loop'/>", "styles.xml:9"},
        {"<Instance src='no/such'/>", "layout.xml:2"},
    };
    for (const auto& [element, expected] : cases) {
        const auto build = [&] { Build("<Prefab>\n" + element + "\n</Prefab>"); };
        EXPECT_THAT(build, testing::ThrowsMessage<Error>(testing::HasSubstr(expected))) << element;
    }
    // A build that fails halfway must free the nodes it has already made.
    EXPECT_EQ(Node::LiveCount(), 0);
}

}  // namespace
}  // namespace wm
