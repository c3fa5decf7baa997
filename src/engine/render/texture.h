#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/asset.h"
#include "engine/render/gl_state.h"
#include "engine/render/image.h"

namespace wm {

enum class TextureWrap : int { Repeat, Clamp };

/// A picture for drawing, with (0, 0) at its bottom left. It is unpacked and uploaded when first bound, so
/// one that is never drawn costs no more than its file.
class Texture : public Asset {
public:
    enum class Alpha : int { Straight, Premultiplied };

    static constexpr std::string_view kExtensions = "png jpg pic";
    static Ref<Texture> Decode(const AssetFile& file);
    static Ref<Texture> FromImage(Image image);
    /// A picture put together from pictures of one width, the top one first, whose pixels are unpacked on
    /// workers of their own, so that a large picture does not wait for one worker.
    static Ref<Texture> Stack(std::vector<Ref<Texture>> bands);
    static const Ref<Texture>& White();

    /// Gives back every copy in the driver, render targets' too, each made or uploaded again when it is next
    /// bound or drawn into: for a test that counts on what fits the budget beside its own pictures.
    static void ReleaseAll();

    /// Between frames: gives back the copies in the driver that the latest picture did not show and the GUI
    /// does not list, for a scene change under the loading screen, as the new scene's pictures come beside
    /// them. What was not drawn last is uploaded again when it is. Render targets stay.
    static void LeaveUnshown();

    /// Gives back its copy in the driver now, for a holder that will not draw it again soon. It is made or
    /// uploaded again when it is next bound or drawn into.
    void LeaveDriver();

    /// The bytes of pixels that the workers have unpacked and that wait in the heap for the driver.
    static std::size_t UnpackedBytes();

    /// The bytes of the copies in the driver that the budget counts, render targets' too.
    static std::size_t DriverBytes();

    /// Whether the pixels of a picture are still being unpacked, or wait for the main thread to hand them on.
    static bool IsAnyUnpacking();

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return Vec2(width, height); }

    TextureWrap Wrap() const { return wrap; }
    void SetWrap(TextureWrap value) { wrap = value; }

    /// How many halved copies smooth it when it is drawn small. Set it before the first `Bind`.
    void SetMipLevels(int levels) { mipLevels = levels; }

    /// Unpacked anew at each call.
    Image Pixels() const;

    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() override;

    /// Starts unpacking the pixels of a picture from a file on a worker, ahead of its first `Bind` with that
    /// alpha, for a window about to show it. What is not bound within seconds is let go of.
    void Prepare(Alpha alpha);

    /// Prepares it ahead of any window, as the start-up does: while the pixels are on their way the frame
    /// counts it among the pictures that it awaits. Tells whether they have come.
    bool AwaitPrepared(Alpha alpha);

    /// Told at each frame's start by the GUI, of what it is to draw. One it no longer lists, as a closed
    /// window's, makes room first when a new picture needs it.
    void NoteListed();

    /// Only in a pass. A texture that has not been bound for a while gives its copy in the driver back, and
    /// is uploaded again from its pixels when it is bound next.
    virtual void Bind(int unit, Alpha alpha = Alpha::Straight);

protected:
    /// Binds `object` with this texture's wrap and tells whether it is new, and so still needs its pixels.
    bool BindName(int unit, GlName& object);

    /// Keeps its copy in the driver for a while longer, and gives back the copies of those long idle.
    void MarkUsed();

    /// Once a copy of so many bytes is in the driver.
    void NoteUploaded(std::size_t bytes);

    virtual void ReleaseFromDriver();

    /// Whether the copy may leave to keep the budget, or only once it has been idle for long.
    virtual bool LeavesOverBudget() const { return true; }

    int width = 0;
    int height = 0;
    int mipLevels = 16;
    TextureWrap wrap = TextureWrap::Clamp;

private:
    friend struct TextureArrival;

    static void ReleaseIdle();
    /// Past the budget, lets go of what is not about to be drawn to make room for `bytes` that `coming`
    /// brings into the driver, and tells how much the copies that binds have counted then hold with them.
    static std::size_t MakeRoom(std::size_t bytes, const Texture* coming);

    /// Whether a window asked for its copy in the driver and has not drawn it since.
    bool IsAwaited(double now) const;
    /// Whether the GUI listed it in its latest round.
    bool IsListed() const;
    /// Whether the GUI listed it before and neither lists nor has drawn it in this frame.
    bool LeftTheGui(double now) const;

    /// What unpacks its file's pixels as the driver takes them, or nothing for a picture with no file.
    std::function<Image()> FileUnpacker(Alpha alpha) const;

    /// What unpacks its pixels, one for each band that halves on its own, the bottom one first; or nothing
    /// for a picture with no file.
    std::vector<std::function<Image()>> Unpackers(Alpha alpha) const;
    /// The heights of what so many unpackers unpack, the bottom first.
    std::vector<int> BottomFirstHeights(std::size_t unpackers) const;

    /// Its pixels unpacked and uploaded here and now.
    void UploadNow(Alpha alpha) const;
    /// The pixels of a picture that is not in bands, unpacked here and now.
    Image UnpackNow(Alpha alpha) const;

    std::string path;
    /// A file's bytes kept when there is no file to read them from again; the workers share them.
    std::shared_ptr<const std::string> encoded;
    std::vector<Ref<Texture>> bands;
    Image image;
    GlName straight{GlName::Kind::Texture};
    GlName premultiplied{GlName::Kind::Texture};
    double lastBound = 0;
    std::optional<double> awaitedSince;
    std::optional<double> listedAt;
};

}  // namespace wm
