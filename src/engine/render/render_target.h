#pragma once

#include "engine/render/texture.h"

namespace wm {

/// A texture to draw into, with a depth buffer. It holds premultiplied colour and starts transparent. It can
/// be made at any time; the rest is for passes. Like any texture, one that is neither drawn into nor bound
/// for a while gives its storage in the driver back: it starts transparent again when it is next drawn into.
///
/// Targets with more than one sample draw into samples shared by all targets of that count, and keep only
/// their resolved colour. A target drawn into again after another one took the samples starts from that
/// colour, with a clear depth.
class RenderTarget : public Texture {
public:
    /// More than one sample smooths edges. An opaque target keeps no alpha, as a screen may keep none: its
    /// samples can then resolve straight onto such a screen.
    RenderTarget(int width, int height, int samples = 1, bool opaque = false);

    /// The samples of a smoothed picture that the GUI shows, such as a model's.
    static constexpr int kSmoothSamples = 4;

    /// The most samples, up to `asked`, that the driver draws as asked; 1 when it has no such count.
    static int SamplesUpTo(int asked, bool opaque);

    /// Whether it keeps depth while it is drawn into, as it does by default; a target of one sample can do
    /// without. Set it before it is first bound or drawn into.
    void SetDepthBuffer(bool kept) { depthBuffered = kept; }

    /// For a target with samples that is mostly resolved straight onto the screen: its colour is made only
    /// when something is first resolved into it.
    void SetColorOnDemand(bool onDemand) { colorOnDemand = onDemand; }

    /// Only in a pass. Has the software driver ready the program that resolves a smoothed picture into its
    /// colour, so that the first frame that shows one waits for no compiler. Draws nothing that is seen.
    static void WarmResolve();

    /// Directs drawing here, with the viewport over all of it. `cleared`: the drawing covers all of it, so
    /// what it held need not be kept.
    void BeginDrawing(bool cleared = false);

    /// Binds what has been drawn so far. It does not change where drawing goes.
    void Bind(int unit, Alpha alpha = Alpha::Straight) override;

    Image ReadPixels();
    /// Into `into`, whose pixels' storage serves again when it is of this size.
    void ReadPixels(Image& into);

    /// Stretches `picture` over all of it, opaque, as though drawn now. A target with samples waits for
    /// anything else to be drawn or cleared first: resolved before that, it takes the picture straight into
    /// its colour, a sample a pixel, and its samples, which never held it, are let go unresolved.
    void Cover(RenderTarget& picture);

    /// Resolves what was drawn straight into `into`, a framebuffer of at least this size with no samples of
    /// its own, instead of into this target's colour, which then holds nothing worth showing. False where
    /// the driver refuses, as when the two hold colour in different formats: nothing was drawn there then.
    bool ResolveOnto(unsigned into);

    ~RenderTarget() override;

protected:
    void ReleaseFromDriver() override;

private:
    class Samples;

    Samples& Shared() const;
    /// To what the driver can draw.
    void LimitSamples();
    void Allocate();
    /// Its colour, made in the midst of a picture.
    void AllocateWhereBound();
    void Resolve();
    /// Puts the resolved colour back into the shared samples.
    void Restore();
    /// Into what is bound, with the viewport over this target.
    void StretchOver(RenderTarget& picture);
    static void DrawPutOffCover();
    /// Instead of resolving: nothing was drawn over its cover.
    void TakeCover();
    /// It is going: a cover it is part of is drawn now, or dropped with its target.
    void LeaveCover();

    int samples;
    unsigned format;
    bool depthBuffered = true;
    bool colorOnDemand = false;
    bool unresolved = false;
    /// Since it was allocated: its colour is worth restoring.
    bool drawn = false;
    GlName color{GlName::Kind::Texture};
    GlName framebuffer{GlName::Kind::Framebuffer};
    GlName depth{GlName::Kind::Renderbuffer};
};

}  // namespace wm
