/*
 * Walks an element tree and grows one skeleton and one skinned shape from it. Each element passes
 * through mirroring, then ring copies, then AddElement, which adds geometry or bones or recurses
 * into children. A Scope travels down by value, so what an element changes reaches its descendants
 * and not its siblings. Bones and vertices are stored in the model's space, which lets the
 * skinning methods compare them directly. Skeleton converts the bones to offsets from their
 * parents at the end.
 */
#include "packer/figures/figure.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "packer/art/primitives.h"
#include "packer/figures/marks.h"
#include "packer/figures/solids.h"

namespace wm::art {
namespace {

// Counts every level of nesting, not only <Use>, so that a piece which contains itself ends in an
// error and not in a stack overflow.
constexpr int kDeepestNesting = 40;
// Half the length over which a limb passes from one bone to the next.
constexpr float kJointSoftness = 0.06f;
// A hem this far below the hips follows the legs by the largest share.
constexpr float kDrapeLength = 0.3f;
// Below 1, so the hem keeps at least 0.3 of its weight on the bone the solid was bound to.
constexpr float kDrapeShare = 0.7f;
// The distance from the middle plane at which a leg has its full share.
constexpr float kDrapeHalfWidth = 0.14f;

// What an element inherits from those around it.
struct Scope {
    // Takes local coordinates to those of the model, and grows on the right as placements nest.
    glm::mat4 space{1};
    Palette palette;
    int bone = 0;
    int side = 0;
    float phase = 0;
    int depth = 0;
    // The solid that marks are pressed onto, and its middle in `space`.
    const Shape* surface = nullptr;
    glm::vec3 surfaceCentre{0};

    glm::vec3 Locate(glm::vec3 point) const { return space * glm::vec4(point, 1); }
};

std::string SideSuffix(int side) {
    return side == 0 ? "" : (side > 0 ? "L" : "R");
}

class FigureBuilder {
public:
    FigureBuilder(Figure& figure, const Library& library) : figure(figure), library(library) {}

    void AddChildren(const Element& element, Scope scope) {
        if (++scope.depth > kDeepestNesting) {
            element.Fail("a piece uses itself");
        }
        for (const Element& child : element.children) {
            try {
                AddMirrored(child, scope);
            } catch (const pack::SourceError&) {
                // Already carries the position of the innermost faulty element; wrapping it again
                // would point at an ancestor. Other exceptions have no position and get that of
                // the child.
                throw;
            } catch (const std::exception& error) {
                child.Fail(error.what());
            }
        }
    }

private:
    void AddMirrored(const Element& element, Scope scope) {
        if (element.Has("mirror")) {
            scope.side = 1;
            AddRing(element, scope);
            scope.side = -1;
            // Reflects in the x = 0 plane of the enclosing space, before the element's own
            // placement applies. The left copy is already added by then, so its bones come first.
            scope.space = glm::scale(scope.space, {-1, 1, 1});
        }
        AddRing(element, scope);
    }

    // `ring` copies about the y axis: all the way round, or spread over `arc` degrees.
    void AddRing(const Element& element, const Scope& scope) {
        const int count = element.Count("ring", 1);
        // The default stops one step short of a full turn, so that the last copy does not land on
        // the first. With a ring of 4 it is 0 to 270, and the copies stand at 0, 90, 180 and 270
        // degrees. An explicit arc has a copy at both of its ends.
        const glm::vec2 arc = element.Pair("arc", {0, 360 - 360 / static_cast<float>(std::max(count, 1))});
        for (int i = 0; i < count; ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1));
            Scope turned = scope;
            turned.space *= glm::mat4_cast(Turn({0, glm::mix(arc.x, arc.y, share), 0}));
            // Spreads the copies over one cycle: a ring of 4 gets 0, 0.25, 0.5 and 0.75 on top of
            // the inherited phase.
            turned.phase += element.Number("phase", 0) + static_cast<float>(i) / static_cast<float>(count);
            turned.palette.AddOverrides(element);
            AddElement(element, turned);
        }
    }

    void AddElement(const Element& element, Scope scope) {
        if (IsSolid(element)) {
            AddSolid(element, scope);
        } else if (IsMark(element)) {
            AddMark(element, scope);
        } else if (element.tag == "Bone") {
            // Only the bone changes, not `space`: children of a <Bone> are still placed relative
            // to the enclosing space, not to the joint.
            scope.bone = NewBone(element.Text("name"), scope.Locate(element.Triple("at")), scope);
            AddChildren(element, scope);
        } else if (element.tag == "On") {
            scope.bone = RequireBone(element.Text("bone"), scope.side, element);
            AddChildren(element, scope);
        } else if (element.tag == "Group" || element.tag == "Use") {
            // For <Use> the placement is that of the using element, and only the children of the
            // piece are added.
            scope.space *= PlacementOf(element);
            // <Palette> and <Flash> are passed over below because the palettes were resolved
            // before the walk began.
            AddChildren(element.tag == "Use" ? library.Get("Piece", element.Text("piece"), element) : element,
                        scope);
        } else if (element.tag != "Palette" && element.tag != "Flash") {
            element.Fail("unknown element");
        }
    }

    void AddSolid(const Element& element, Scope scope) {
        Shape shape = BuildSolid(element, scope.palette).Transform(PlacementOf(element)).Bind(scope.bone);
        // Has to be measured between the two transforms: after the solid's own placement, but
        // before `space`, because AddMark applies `space` to this centre itself.
        scope.surfaceCentre = shape.Measure().Center();
        shape.Transform(scope.space);
        if (element.Has("chain")) {
            // What is nested in a chain hangs from its last link.
            scope.bone = SkinAlongChain(shape, element, scope);
        } else if (element.Has("bend")) {
            SkinAcrossJoint(shape, RequireBone(element.Text("bend"), scope.side, element));
        } else if (element.Has("drape")) {
            SkinOverLegs(shape, element);
        }
        figure.shape.Append(shape);
        // Points at a local, which outlives the recursion below. Children see the solid already in
        // model space, but their own placement starts from `space` without the solid's.
        scope.surface = &shape;
        AddChildren(element, scope);
    }

    void AddMark(const Element& element, const Scope& scope) {
        if (!scope.surface) {
            element.Fail("belongs inside a solid");
        }
        Shape mark = BuildMark(element, scope.palette, glm::translate(scope.space, scope.surfaceCentre),
                               *scope.surface);
        if (element.tag == "Eye") {
            // On a bone of its own, which blinks by squashing it.
            const int known = FindBone("Eye" + SideSuffix(scope.side));
            // The first eye on a side makes the bone, and later ones on that side share it, so
            // they blink together.
            mark.Bind(known >= 0 ? known : NewBone("Eye", Middle(mark), scope));
        }
        figure.shape.Append(mark);
    }

    // The point of a mark that is nearest to the middle of its bounds, and so on the curved surface.
    static glm::vec3 Middle(const Shape& mark) {
        const glm::vec3 centre = mark.Measure().Center();
        const auto distance = [&](const Vertex& vertex) { return glm::distance(vertex.position, centre); };
        return std::ranges::min(mark.vertices, {}, distance).position;
    }

    // Lays `links` bones along a tube and returns the last.
    int SkinAlongChain(Shape& shape, const Element& element, Scope scope) {
        const int links = std::max(element.Count("links", 3), 1);
        const std::vector<glm::vec4> curve = Spline(element.Rows("path", 4), links);
        const int first = static_cast<int>(figure.bones.size());
        // The path is written in the solid's own coordinates, so the joints need the placement
        // that the shape has already received.
        scope.space *= PlacementOf(element);
        for (int link = 0; link < links; ++link) {
            // Joints sit at the start of each link and none at the tip: a curve of 10 points with
            // 3 links uses points 0, 3 and 6. Since scope.bone is replaced each time, every link
            // becomes the parent of the next.
            const glm::vec3 joint = curve[(curve.size() - 1) * link / links];
            scope.bone = NewBone(element.Text("chain"), scope.Locate(joint), scope);
            figure.bones.back().link = link;
        }
        for (Vertex& vertex : shape.vertices) {
            // The middle of a link follows its bone alone, and a joint is shared equally. With 3
            // links, uv.y 0.5 gives 1.0, so link 1 with no blend; 1/3 gives 0.5, half link 0 and
            // half link 1. The clamp keeps both ends of the tube on a single bone.
            const float along = std::clamp(vertex.uv.y * static_cast<float>(links) - 0.5f, 0.0f,
                                           static_cast<float>(links - 1));
            const int link = static_cast<int>(along);
            vertex.skin = {first + link, first + std::min(link + 1, links - 1), glm::fract(along)};
        }
        return scope.bone;
    }

    void SkinAcrossJoint(Shape& shape, int lower) {
        const Bone& joint = figure.bones[lower];
        // The root has parent -1, which at() rejects with an exception that AddChildren reports at
        // the element.
        const glm::vec3 down = glm::normalize(joint.position - figure.bones.at(joint.parent).position);
        for (Vertex& vertex : shape.vertices) {
            // Signed distance past the joint along the upper bone: the weights are even at 0, and
            // the lower bone takes over fully at 0.06.
            const float beyond = glm::dot(vertex.position - joint.position, down);
            vertex.skin = {joint.parent, lower, glm::smoothstep(-kJointSoftness, kJointSoftness, beyond)};
        }
    }

    void SkinOverLegs(Shape& shape, const Element& element) {
        for (Vertex& vertex : shape.vertices) {
            // Each half follows the leg on its own side, while skin.first stays the bone the solid
            // was bound to.
            vertex.skin.second = RequireBone(element.Text("drape"), vertex.position.x < 0 ? -1 : 1, element);
            const float below = figure.bones[vertex.skin.second].position.y - vertex.position.y;
            // The second factor is zero on the middle plane, so the skirt does not tear where the
            // two legs meet. At 0.3 below the hip and 0.07 from the middle, the share is 0.7 * 1 *
            // 0.5 = 0.35.
            vertex.skin.blend = kDrapeShare * glm::smoothstep(-kJointSoftness, kDrapeLength, below) *
                                glm::smoothstep(0.0f, kDrapeHalfWidth, std::abs(vertex.position.x));
        }
    }

    int NewBone(const std::string& kind, glm::vec3 position, const Scope& scope) {
        const std::string stem = kind + SideSuffix(scope.side);
        std::string name = stem;
        // Keeps names unique: a second "Leg" on the left becomes "LegL2", while its kind stays
        // "Leg".
        for (int number = 2; FindBone(name) >= 0; ++number) {
            name = stem + std::to_string(number);
        }
        figure.bones.push_back({kind, name, scope.bone, position, scope.side, 0, scope.phase});
        return static_cast<int>(figure.bones.size()) - 1;
    }

    int FindBone(const std::string& name) const {
        const auto bone = std::ranges::find(figure.bones, name, &Bone::name);
        return bone == figure.bones.end() ? -1 : static_cast<int>(bone - figure.bones.begin());
    }

    int RequireBone(const std::string& kind, int side, const Element& user) const {
        // A miss is -1, so a bone without a side is still found from a mirrored element. If both
        // names exist, the bone added later wins.
        const int bone = std::max(FindBone(kind + SideSuffix(side)), FindBone(kind));
        if (bone < 0) {
            user.Fail("no bone is named \"" + kind + "\"");
        }
        return bone;
    }

    Figure& figure;
    const Library& library;
};

}  // namespace

void Figure::Add(const Element& element, const Library& library, const Palette& palette) {
    // Every call starts again at bone 0, the root; a part reaches other bones by naming them with
    // <On>.
    Scope scope;
    scope.space = PlacementOf(element);
    scope.palette = palette;
    scope.palette.AddOverrides(element);
    FigureBuilder(*this, library).AddChildren(element, scope);
}

Model Figure::Skeleton() const {
    Model model;
    for (const Bone& bone : bones) {
        const glm::vec3 origin = bone.parent < 0 ? glm::vec3(0) : bones[bone.parent].position;
        // Bones are added in their own order, so node and bone indices agree, which BuildClips
        // relies on. Plain subtraction is enough for the offset because no bone is turned at rest.
        model.Add(bone.name, bone.parent, bone.position - origin);
    }
    return model;
}

Model Figure::Skinned(const std::string& meshName) const {
    Model model = Skeleton();
    // Added after the bones, so that their indices stay as the skin weights have them.
    ModelNode& mesh = model.nodes[model.Add(meshName)];
    mesh.shape = shape;
    mesh.isSkinned = true;
    return model;
}

}  // namespace wm::art
