#include "world/areas/area_markers.h"
#include "support/harness.h"

namespace wm {
namespace {

using AreaMarkers = test::GuiTest;

// A scene carries the outlines for its designer; a marker without a number stands for the first area.
TEST_F(AreaMarkers, OutlinesKeepTheirNumbersAndTargetPoint) {
    const auto scene = Build(R"(<Node name="Areas">
        <Node name="Grass"><With class="GrassLandConfigInfo"/>
          <Node name="P1"><With class="GrassLandPoint"/></Node>
        </Node>
        <Node name="Pond"><With class="FishAreaConfigInfo" areaId="3" targetPoint="1 0 2"/>
          <Node name="P1"><With class="FishAreaPoint"/></Node>
        </Node>
    </Node>)");
    EXPECT_EQ(scene->Find("Grass")->Get<GrassLandConfigInfo>()->areaId, 1u);
    EXPECT_TRUE(scene->Find("Grass/P1")->Get<GrassLandPoint>());
    const Handle<FishAreaConfigInfo> pond = scene->Find("Pond")->Get<FishAreaConfigInfo>();
    EXPECT_EQ(pond->areaId, 3u);
    EXPECT_EQ(pond->targetPoint, Vec3(1, 0, 2));
    EXPECT_TRUE(scene->Find("Pond/P1")->Get<FishAreaPoint>());
}

}  // namespace
}  // namespace wm
