#pragma once

#include <cstdint>
#include <vector>

#include "engine/gui/widget.h"

namespace wm {

enum class SpriteType : int {
    Sliced,  ///< Stretched, but for the picture's border if it has one.
    Simple,  ///< Stretched as a whole.
    Tiled,
    Filled,    ///< As `Sliced` along an axis, or `Simple` around the centre, cut off at the fill amount.
    Fitted,    ///< As large as fits with its proportions kept.
    Covering,  ///< Fills the rectangle with its proportions kept, and is cut off there.
};

/// From the left, from the bottom, or clockwise from the top; `invert` turns each around.
enum class FillDirection : int { Horizontal, Vertical, Radial360 };

enum class Flip : int { None, Horizontal, Vertical, Both };

/// What sprites and textures share. Fields: type, fillDirection, fillAmount, invert, flip, grey.
class PictureWidget : public Widget {
public:
    WM_COMPONENT_KIND(PictureWidget, Widget, kPictureWidget);

    SpriteType GetType() const { return spriteType; }

    void SetFillAmount(float value) { Change(fillAmount, Clamp01(value)); }

    bool IsGrey() const { return grey; }
    void SetGrey(bool value) { Change(grey, value); }

    /// The edges that do not stretch, in design units: left, top, right, bottom.
    Vec4 Border() const;

    void Describe(Fields& fields) override;

    /// Starts unpacking, on the workers, the pictures that the widgets under `root` show once it is active,
    /// so that they have come by its first frame.
    static void PrepareUnder(Node& root);

    /// What the widgets under a root showed when last walked, kept so that walking it again visits only the
    /// branches changed since: a long list re-opened costs what changed in it, not its length.
    class Kept {
    public:
        /// As `PrepareUnder`.
        void Prepare(Node& root);

    private:
        friend class PictureWidget;

        /// A node and the textures shown on it, or, where its subtree is small, in the whole subtree.
        struct Branch {
            const Node* node;
            std::uint32_t stamp;
            /// One past its last descendant's branch.
            std::uint32_t end;
            std::uint32_t firstTexture;
            std::uint32_t endTexture;
            std::uint32_t nodes;
        };

        /// What one walk found.
        struct Listing {
            /// Empties it and keeps its room.
            void Clear();
            void Walk(const Node& node, const Listing* old, std::uint32_t oldIndex);
            void Copy(const Listing& old, std::uint32_t oldIndex);
            void AddOwn(const Node& node);
            /// The texture, when a picture of this walk came from it; else null.
            Texture* Confirmed(const Texture* texture);

            std::vector<Branch> branches;
            std::vector<Texture*> textures;
            /// Each texture once, the largest first. Held, so that a change that slipped by shows late rather
            /// than reaching a texture let go of.
            std::vector<Ref<Texture>> shown;
            /// The textures that pictures of this walk came from, and the one met last.
            std::vector<Texture*> confirmed;
            Texture* lastConfirmed = nullptr;
            const Node* root = nullptr;
            std::uint32_t defaultAtlasVersion = 0;
        };

        Listing now;
        /// Where a walk lists what it finds, beside the last walk's listing that it reads; cleared after, and
        /// its room kept, so that a window that closes and opens again, as the news ticker does at rest,
        /// walks without allocating.
        Listing spare;
        /// The textures of a walk, each once.
        std::vector<Texture*> distinct;
    };

protected:
    struct Picture {
        Ref<Texture> texture;
        Rect uv;

        // In design units.
        Vec2 size;
        Vec4 border;
    };

    /// Empty when there is nothing to show.
    virtual std::optional<Picture> GetPicture() const = 0;

    /// The texture that the picture would come from, when that is known without looking the picture up;
    /// else null.
    virtual const Texture* TextureOfPicture() const { return nullptr; }

    void Fill(Geometry& quads) const override;
    Vec2 NaturalSize() const override;
    std::optional<Vec2> FillReach() const override { return Vec2(0); }

    template <class T>
    void Change(T& member, T value) {
        if (member != value) {
            member = std::move(value);
            MarkChanged();
        }
    }

private:
    void AddShape(Geometry& quads, const Picture& picture) const;
    Rect FilledPart() const;

    SpriteType spriteType = SpriteType::Sliced;
    FillDirection fillDirection = FillDirection::Horizontal;
    float fillAmount = 1;
    bool invert = false;
    Flip flip = Flip::None;
    bool grey = false;
};

}  // namespace wm
