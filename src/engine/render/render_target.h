#pragma once

#include "engine/render/texture.h"

namespace wm {

/// A texture to draw into, with a depth buffer. It holds premultiplied colour and starts transparent. It can
/// be made at any time; the rest is for passes. Like any texture, one that is neither drawn into nor bound
/// for a while gives its storage in the driver back: it starts transparent again when it is next drawn into.
class RenderTarget : public Texture {
public:
    /// More than one sample smooths edges.
    RenderTarget(int width, int height, int samples = 1);

    /// Directs drawing here, with the viewport over all of it.
    void BeginDrawing();

    /// Binds what has been drawn so far. It does not change where drawing goes.
    void Bind(int unit, Alpha alpha = Alpha::Straight) override;

    Image ReadPixels();

protected:
    void ReleaseFromDriver() override;

private:
    void Allocate();
    void Resolve();

    int samples;
    bool unresolved = false;
    GlName color{GlName::Kind::Texture};
    GlName framebuffer{GlName::Kind::Framebuffer};
    GlName depth{GlName::Kind::Renderbuffer};
    GlName sampledColor{GlName::Kind::Renderbuffer};
    GlName sampledFramebuffer{GlName::Kind::Framebuffer};
};

}  // namespace wm
