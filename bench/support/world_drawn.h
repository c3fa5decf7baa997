#pragma once

#include "bench/support/drawing.h"
#include "engine/io/asset_bundle.h"
#include "engine/render/renderable.h"
#include "engine/scene/prefab.h"
#include "engine/scene/prefab_xml.h"

namespace wm::bench {

/// For a fixture whose windows open over a plain backdrop: draws the player's model with its shadow in one
/// frame as in play, as the world has before the player can tap anything, and takes it away. A window's
/// model then finds what the world's models made ready (the programs that draw them) as ready as it is in
/// the game.
template <class Game>
void DrawThePlayerAsTheWorldHas(Game& game) {
    DrawAsPlay();
    const Handle<Node> camera =
        ParsePrefab(R"(<Camera depth="10" fieldOfView="40" at="0 1 -4"/>)")->Instantiate();
    const Handle<Node> player = Assets::Load<Prefab>("model/role/hero")->Instantiate();
    player->Add<BlobShadow>();
    game.Step();
    camera->Destroy();
    player->Destroy();
    game.Step();
}

}  // namespace wm::bench
