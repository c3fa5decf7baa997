#pragma once

#include "bench/support/drawing.h"
#include "bench/support/opening.h"
#include "engine/gui/font.h"
#include "engine/io/asset_bundle.h"
#include "engine/render/renderable.h"
#include "engine/scene/prefab.h"
#include "engine/scene/prefab_xml.h"
#include "ui/framework/base_ui.h"
#include "ui/ui_init_mgr.h"

namespace wm::bench {

inline constexpr int kLoginFrames = 300;

/// Loads and builds a window, and takes a frame, as each of the game's preloads does.
template <class Game>
void Preload(Game& game, const Handle<BaseUI>& window) {
    if (window && window->CheckLoadResource()) {
        window->Init();
    }
    game.Step();
}

/// For a fixture whose windows open over a plain backdrop: brings the game to where it stands when a player
/// in the village can first tap a window's button, and no further, so that a first open pays only what the
/// player waits for. In the game's order: the windows loaded at start and the frame after them; the login
/// screen's frame, which draws the shared atlas; the windows loaded during the login and the wide typeface
/// after them; the switch into the world, which lets go of what nothing uses; and the village's first frame,
/// with the player's model, its shadow and the HUD's text and icons, which link the programs that draw
/// models and make the first glyph sheet.
template <class Game>
void StandInTheVillage(Game& game) {
    DrawAsPlay();
    UIInitMgr& preloads = UIInitMgr::Instance();
    preloads.Init();
    // A game that serves several benchmarks has loaded its windows once, as the game does.
    const bool loaded = preloads.GetLoadedBackThreadCfgNumber() > 0;
    if (!loaded) {
        for (const Handle<BaseUI>& window : preloads.GetPreLoadUIList()) {
            Preload(game, window);
        }
    }
    game.Step();
    const Handle<Node> login =
        ParsePrefab(R"(<UIRoot name="Login"><Sprite sprite="clock" size="48 48"/></UIRoot>)")->Instantiate();
    // The start-up holds its frames until the atlas's pixels have come.
    StepUntilPicturesCome(game, kLoginFrames);
    login->Destroy();
    if (!loaded) {
        for (const Handle<BaseUI>& window : preloads.GetEnterGameLoadUIList()) {
            Preload(game, window);
            preloads.AddBackThreadLoadNumber();
        }
    }
    if (const Ref<Font>& font = Font::Default()) {
        font->GlyphOf(U'、');
    }
    preloads.SetInitUIAllLoaded();
    Assets::ReleaseAllUnused();
    const Handle<Node> camera =
        ParsePrefab(R"(<Camera depth="10" fieldOfView="40" at="0 1 -4"/>)")->Instantiate();
    const Handle<Node> player = Assets::Load<Prefab>("model/role/hero")->Instantiate();
    player->Add<BlobShadow>();
    const Handle<Node> hud = ParsePrefab(R"(<UIRoot name="Hud">
          <Label text="Lv. 12"/><Sprite sprite="clock" at="0 -60" size="48 48"/>
        </UIRoot>)")
                                 ->Instantiate();
    game.Step();
    for (const Handle<Node>& drawn : {camera, player, hud}) {
        drawn->Destroy();
    }
    game.Step();
}

}  // namespace wm::bench
