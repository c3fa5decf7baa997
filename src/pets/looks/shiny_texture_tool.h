#pragma once

#include "engine/base/handle.h"

namespace wm {

class Node;
class TextureWidget;
class Widget;

/// The sparkle over the icon of a shiny pet: two seconds of frames, then one of rest.
class ShinyTextureTool {
public:
    static Handle<TextureWidget> CreateTo(Handle<Node> parent, int depth, int width, int height);
    static void LoadShinyTextureResource(Handle<TextureWidget> widget);

    /// It runs until it is stopped, or its node is found inactive. Both accept an empty handle.
    static void StartShiny(Handle<TextureWidget> widget);
    static void StopShiny(Handle<TextureWidget> widget);

    /// Starts or stops an icon's sparkle. An icon that needs one and has none gets it, over its picture.
    static void Refresh(Handle<TextureWidget>& widget, Handle<Node> icon, const Widget& picture,
                        bool isShiny);
};

}  // namespace wm
