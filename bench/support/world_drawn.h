#pragma once

#include "bench/support/drawing.h"
#include "engine/io/asset_bundle.h"
#include "engine/render/renderable.h"
#include "engine/scene/prefab.h"
#include "engine/scene/prefab_xml.h"

namespace wm::bench {

/// For a fixture whose windows open over a plain backdrop: draws, in one frame as in play, what the world and
/// its HUD have drawn before the player can tap anything (the player's model with its shadow, a line of
/// text), and takes it away. A window then finds what those made ready (the programs that draw models, the
/// sheet that holds glyphs) as ready as it is in the game.
template <class Game>
void DrawAsTheWorldHas(Game& game) {
    DrawAsPlay();
    const Handle<Node> camera =
        ParsePrefab(R"(<Camera depth="10" fieldOfView="40" at="0 1 -4"/>)")->Instantiate();
    const Handle<Node> player = Assets::Load<Prefab>("model/role/hero")->Instantiate();
    player->Add<BlobShadow>();
    const Handle<Node> hud =
        ParsePrefab(R"(<UIRoot name="Hud"><Label text="Lv. 12"/></UIRoot>)")->Instantiate();
    game.Step();
    for (const Handle<Node>& drawn : {camera, player, hud}) {
        drawn->Destroy();
    }
    game.Step();
}

}  // namespace wm::bench
