#include "engine/gui/picture_widget.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/gui/atlas.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace wm {
namespace {

constexpr float kMostTilesPerSide = 128;
constexpr float kFullTurn = 360;
constexpr float kQuarterTurn = 90;

Vec2 PointIn(const Rect& rect, Vec2 fraction) {
    return rect.min + rect.Size() * fraction;
}

/// Adds what lies inside `cut` of a rectangle.
void AddCut(Geometry& quads, const Rect& area, const Rect& uv, const Rect& cut) {
    if (!Overlap(area, cut)) {
        return;
    }
    const Rect kept = Intersection(area, cut);
    const Rect keptUv{PointIn(uv, (kept.min - area.min) / area.Size()),
                      PointIn(uv, (kept.max - area.min) / area.Size())};
    quads.push_back(Quad::FromRect(kept, keptUv, {}));
}

void AddSlices(Geometry& quads, const Rect& area, const Rect& uv, Vec2 pictureSize, Vec4 border,
               const Rect& cut) {
    const Vec2 low(border.x, border.w);
    const Vec2 high(border.z, border.y);
    // Where the borders do not fit they shrink alike in both directions, so that corners stay round.
    const Vec2 fit = area.Size() / glm::max(low + high, Vec2(1e-3F));
    const float shrink = std::min({fit.x, fit.y, 1.0F});
    const std::array edges{area.min, area.min + low * shrink, area.max - high * shrink, area.max};
    const std::array uvs{uv.min, PointIn(uv, low / pictureSize), PointIn(uv, 1.0F - high / pictureSize),
                         uv.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AddCut(quads, {{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}},
                   {{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}}, cut);
        }
    }
}

void AddTiles(Geometry& quads, const Rect& area, const Rect& uv, Vec2 pictureSize) {
    const Vec2 tile = glm::max(pictureSize, area.Size() / kMostTilesPerSide);
    const glm::ivec2 count(glm::ceil(area.Size() / tile));
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 corner = area.min + tile * Vec2(column, row);
            AddCut(quads, {corner, area.min + tile * Vec2(column + 1, row + 1)}, uv, area);
        }
    }
}

/// Where a ray from the centre leaves the unit square, at an angle from straight up.
Vec2 OnSquare(float degrees) {
    const Vec2 direction(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
    return direction / std::max(std::abs(direction.x), std::abs(direction.y)) * 0.5F + 0.5F;
}

void AddSector(Geometry& quads, const Rect& area, const Rect& uv, float amount, bool clockwise) {
    const float sign = clockwise ? 1 : -1;
    const float end = amount * kFullTurn;
    float from = 0;
    for (float corner = kQuarterTurn / 2; from < end; corner += kQuarterTurn) {
        const float to = std::min(corner, end);
        const std::array points{Vec2(0.5F), OnSquare(sign * from), OnSquare(sign * to), OnSquare(sign * to)};
        Quad& triangle = quads.emplace_back();
        for (std::size_t index = 0; index < points.size(); ++index) {
            triangle.positions[index] = PointIn(area, points[index]);
            triangle.uvs[index] = PointIn(uv, points[index]);
        }
        from = to;
    }
}

Rect FitInto(const Rect& area, Vec2 pictureSize, Vec2 pivotOffset, bool cover) {
    const Vec2 scales = area.Size() / pictureSize;
    const Vec2 size = pictureSize * (cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y));
    const Vec2 corner = area.min + (area.Size() - size) * pivotOffset;
    return {corner, corner + size};
}

}  // namespace

Vec4 PictureWidget::Border() const {
    const std::optional<Picture> picture = GetPicture();
    return picture ? picture->border : Vec4();
}

Vec2 PictureWidget::NaturalSize() const {
    const std::optional<Picture> picture = GetPicture();
    return picture ? picture->size : Vec2();
}

void PictureWidget::Fill(Geometry& quads) const {
    std::optional<Picture> picture = GetPicture();
    if (!picture || picture->size.x <= 0 || picture->size.y <= 0) {
        return;
    }
    if (flip == Flip::Horizontal || flip == Flip::Both) {
        std::swap(picture->uv.min.x, picture->uv.max.x);
        std::swap(picture->border.x, picture->border.z);
    }
    if (flip == Flip::Vertical || flip == Flip::Both) {
        std::swap(picture->uv.min.y, picture->uv.max.y);
        std::swap(picture->border.y, picture->border.w);
    }
    AddShape(quads, *picture);
    for (Quad& quad : quads) {
        quad.colors.fill(Tint());
        quad.texture = picture->texture;
        quad.shading = grey ? QuadShading::Grey : QuadShading::Picture;
    }
}

void PictureWidget::AddShape(Geometry& quads, const Picture& picture) const {
    const Rect area = LocalRect();
    switch (spriteType) {
        case SpriteType::Sliced:
            return AddSlices(quads, area, picture.uv, picture.size, picture.border, area);
        case SpriteType::Simple:
            return AddCut(quads, area, picture.uv, area);
        case SpriteType::Tiled:
            return AddTiles(quads, area, picture.uv, picture.size);
        case SpriteType::Fitted:
        case SpriteType::Covering: {
            const bool cover = spriteType == SpriteType::Covering;
            return AddCut(quads, FitInto(area, picture.size, PivotOffset(GetPivot()), cover), picture.uv,
                          area);
        }
        case SpriteType::Filled:
            if (fillDirection == FillDirection::Radial360) {
                return AddSector(quads, area, picture.uv, Clamp01(fillAmount), !invert);
            }
            return AddSlices(quads, area, picture.uv, picture.size, picture.border, FilledPart());
    }
}

Rect PictureWidget::FilledPart() const {
    Rect part = LocalRect();
    const int axis = fillDirection == FillDirection::Horizontal ? 0 : 1;
    const float empty = part.Size()[axis] * (1 - Clamp01(fillAmount));
    if (invert) {
        part.min[axis] += empty;
    } else {
        part.max[axis] -= empty;
    }
    return part;
}

void PictureWidget::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("type", spriteType);
    fields.Add("fillDirection", fillDirection);
    fields.Add("fillAmount", fillAmount);
    fields.Add("invert", invert);
    fields.Add("flip", flip);
    fields.Add("grey", grey);
}

}  // namespace wm

namespace wm {

namespace {

// A subtree of at most this many nodes, such as a list's row, is kept as one branch and walked whole when it
// changes: a branch for each of its nodes would cost more to keep than to walk.
constexpr std::uint32_t kWalkedWhole = 32;
constexpr std::uint32_t kNoBranch = ~std::uint32_t{0};

}  // namespace

void PictureWidget::PrepareUnder(Node& root) {
    Kept().Prepare(root);
}

// The largest pictures go to the workers first: the last of them to come sets the wait for the first
// frame, and a large one begun last would be unpacked alone while the other workers stand idle.
void PictureWidget::Kept::Prepare(Node& root) {
    const bool known = now.root == &root && now.defaultAtlasVersion == Atlas::DefaultVersion();
    if (!known || now.branches.empty() || now.branches.front().stamp != root.ChangeStamp()) {
        Listing& next = spare;
        // A walk that failed half-way left its findings.
        next.Clear();
        // Room for as much as the last walk found, which the next mostly finds again.
        next.branches.reserve(now.branches.size());
        next.textures.reserve(now.textures.size());
        next.root = &root;
        next.defaultAtlasVersion = Atlas::DefaultVersion();
        next.Walk(root, known && !now.branches.empty() ? &now : nullptr, 0);
        next.confirmed.clear();
        next.lastConfirmed = nullptr;
        // A list's rows mostly share their pictures: each is prepared once.
        distinct.assign(next.textures.begin(), next.textures.end());
        std::ranges::sort(distinct);
        distinct.erase(std::ranges::unique(distinct).begin(), distinct.end());
        for (Texture* texture : distinct) {
            next.shown.push_back(RefOf(texture));
        }
        const auto area = [](const Ref<Texture>& texture) {
            return std::int64_t{texture->Width()} * texture->Height();
        };
        std::ranges::sort(next.shown, std::greater<>(), area);
        // Copied into the room of the last walk, so that both keep theirs.
        now = spare;
        spare.Clear();
        // The stamps just read stand for this walk: a change from now on gives new ones.
        Node::SealChanges();
    }
    for (const Ref<Texture>& texture : now.shown) {
        texture->Prepare(Texture::Alpha::Premultiplied);
    }
}

void PictureWidget::Kept::Listing::Clear() {
    branches.clear();
    textures.clear();
    shown.clear();
    confirmed.clear();
    lastConfirmed = nullptr;
    root = nullptr;
    defaultAtlasVersion = 0;
}

// A branch whose stamp stands has nothing changed on or below it: what it showed is taken without visiting
// it. Hidden branches are left out.
void PictureWidget::Kept::Listing::Walk(const Node& node, const Listing* old, std::uint32_t oldIndex) {
    const Branch* was = old && oldIndex != kNoBranch ? &old->branches[oldIndex] : nullptr;
    if (was && was->stamp == node.ChangeStamp()) {
        Copy(*old, oldIndex);
        return;
    }
    const auto at = static_cast<std::uint32_t>(branches.size());
    branches.push_back({&node, node.ChangeStamp(), 0, static_cast<std::uint32_t>(textures.size()), 0, 1});
    AddOwn(node);
    // Children mostly keep their order, so the search for each one's old branch begins after the last found.
    std::uint32_t cursor = was ? oldIndex + 1 : kNoBranch;
    const auto find = [&](const Node& child) {
        if (!was || was->end == oldIndex + 1) {
            return kNoBranch;
        }
        for (int round = 0; round < 2; ++round) {
            const std::uint32_t from = round == 0 ? cursor : oldIndex + 1;
            const std::uint32_t to = round == 0 ? was->end : cursor;
            for (std::uint32_t index = from; index < to; index = old->branches[index].end) {
                if (old->branches[index].node == &child) {
                    cursor = old->branches[index].end;
                    return index;
                }
            }
        }
        return kNoBranch;
    };
    // A long list's dormant rows are passed by without a look at each.
    node.ForEachAwakeChild([&](const Node& child) {
        const auto below = static_cast<std::uint32_t>(branches.size());
        Walk(child, old, find(child));
        branches[at].nodes += branches[below].nodes;
    });
    Branch& branch = branches[at];
    if (branch.nodes <= kWalkedWhole && branches.size() > at + 1) {
        const auto first = textures.begin() + branch.firstTexture;
        std::sort(first, textures.end());
        textures.erase(std::unique(first, textures.end()), textures.end());
        branches.resize(at + 1);
    }
    branch.end = static_cast<std::uint32_t>(branches.size());
    branch.endTexture = static_cast<std::uint32_t>(textures.size());
}

void PictureWidget::Kept::Listing::Copy(const Listing& old, std::uint32_t oldIndex) {
    const Branch& was = old.branches[oldIndex];
    const auto branchShift = static_cast<std::int64_t>(branches.size()) - oldIndex;
    const auto textureShift = static_cast<std::int64_t>(textures.size()) - was.firstTexture;
    for (std::uint32_t index = oldIndex; index < was.end; ++index) {
        Branch branch = old.branches[index];
        branch.end = static_cast<std::uint32_t>(branch.end + branchShift);
        branch.firstTexture = static_cast<std::uint32_t>(branch.firstTexture + textureShift);
        branch.endTexture = static_cast<std::uint32_t>(branch.endTexture + textureShift);
        branches.push_back(branch);
    }
    textures.insert(textures.end(), old.textures.begin() + was.firstTexture,
                    old.textures.begin() + was.endTexture);
}

void PictureWidget::Kept::Listing::AddOwn(const Node& node) {
    const std::size_t first = textures.size();
    const auto listed = [&](const Texture* texture) {
        return std::find(textures.begin() + static_cast<std::ptrdiff_t>(first), textures.end(), texture) !=
               textures.end();
    };
    node.ForEach<PictureWidget>([&](const PictureWidget& widget) {
        if (!widget.Enabled()) {
            return;
        }
        // The sprites mostly share one atlas: once a picture of this walk came from it, a sprite of it is
        // listed without looking its name up.
        if (Texture* known = Confirmed(widget.TextureOfPicture())) {
            if (!listed(known)) {
                textures.push_back(known);
            }
            return;
        }
        if (const std::optional<Picture> picture = widget.GetPicture(); picture) {
            Texture* texture = picture->texture.Get();
            if (!listed(texture)) {
                textures.push_back(texture);
            }
            if (!Confirmed(texture)) {
                confirmed.push_back(texture);
                lastConfirmed = texture;
            }
        }
    });
}

Texture* PictureWidget::Kept::Listing::Confirmed(const Texture* texture) {
    if (!texture) {
        return nullptr;
    }
    if (texture == lastConfirmed) {
        return lastConfirmed;
    }
    const auto found = std::ranges::find(confirmed, texture);
    return found == confirmed.end() ? nullptr : (lastConfirmed = *found);
}

}  // namespace wm
