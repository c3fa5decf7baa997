/*
 * Places the props of a landscape by following its child elements one after another. For each, a
 * `Planter` builds the pieces it may choose from, then copies one to each spot and moves its
 * shape, deck and footprint there together. <Put> and <Row> place props exactly where they are
 * told, while <Scatter> tries random points and avoids what already stands. The order of the
 * elements therefore matters: fixed props should come before those scattered around them.
 */
#include "packer/scenery/props.h"

#include <algorithm>
#include <set>

#include "packer/art/noise.h"
#include "packer/figures/figure.h"

namespace wm::art {
namespace {

constexpr int kTriesPerProp = 200;
constexpr int kRoundFootprintCorners = 8;
constexpr int kDeckSteps = 8;
constexpr float kShadeVariety = 0.07f;
// These elements are accepted but place nothing here. Any other tag that `Follow` does not handle
// is an error.
const std::set<std::string> kOtherTags = {"Palette", "Road", "Paving", "Water", "Thicket"};

// The point is (x, z), and the yaw is in degrees.
struct Spot {
    glm::vec2 point{0};
    float yaw = 0;
    glm::vec3 scale{1};
};

// The outline is in the piece's own coordinates until `Place` moves it. Walls win over a trunk,
// and a piece with neither blocks nothing.
Outline FootprintOf(const Element& piece) {
    if (piece.Has("walls")) {
        const glm::vec2 half = piece.Pair("walls") / 2.0f;
        return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    }
    return piece.Has("trunk") ? Oval(piece.Pair("trunk"), kRoundFootprintCorners) : Outline();
}

// `deck="length rise width"`: an arch along x.
Shape DeckOf(const Element& piece) {
    const glm::vec3 size = piece.Triple("deck");
    return Sheet(kDeckSteps, 1, [&](glm::vec2 uv) {
        // The height is 0 at both ends and the full rise in the middle. With "4 1 2", a quarter of
        // the way along is x = -1 at a height of 0.75.
        return glm::vec3(uv.x - 0.5f, 4 * uv.x * (1 - uv.x), 0.5f - uv.y) * size;
    });
}

class Planter {
public:
    Planter(const Element& landscape, const Library& library, const Terrain& terrain)
        : library(library), terrain(terrain), palette(library.ColorsOf(landscape)) {}

    void Follow(const Element& order) {
        // Each element has dice of its own, so that editing one leaves the others much as they were.
        seed = 0;
        rolls = 0;
        // Only the values count, not the names or the tag, so changing any value gives the element
        // new dice. The sum may overflow, which just wraps for an unsigned number. The text "12"
        // gives 49 * 31 + 50 = 1569.
        for (const auto& [name, text] : order.attributes) {
            for (const char letter : text) {
                seed = seed * 31 + static_cast<uint32_t>(letter);
            }
        }
        if (order.tag == "Put") {
            Put(order);
        } else if (order.tag == "Row") {
            Row(order);
        } else if (order.tag == "Scatter") {
            Strew(order);
        } else if (!kOtherTags.contains(order.tag)) {
            order.Fail("unknown element");
        }
    }

    std::vector<Prop> props;

private:
    // The result depends only on the seed and on how many rolls came before. An extra roll
    // anywhere changes all the later ones of the same element.
    float Roll(float least, float most) { return glm::mix(least, most, Scatter(rolls++, seed)); }

    Prop Build(const std::string& name, const Element& order) const {
        const Element& piece = library.Get("Piece", name, order);
        Palette colors = palette;
        colors.AddOverrides(order);
        Figure figure;
        figure.Add(piece, library, colors);
        Prop prop{.shape = std::move(figure.shape.Weld()),
                  .footprint = FootprintOf(piece),
                  .deck = piece.Has("deck") ? DeckOf(piece) : Shape(),
                  .isBackdrop = piece.Has("backdrop")};
        const float top = prop.shape.Measure().max.y;
        const float sway = piece.Number("sway", 0);
        for (Vertex& vertex : prop.shape.vertices) {
            // Done before the piece is placed, so the foot is at height 0 and stays still whatever
            // the terrain. With a sway of 0.4, alpha is 0.8 at half height and 0.6 at the top.
            vertex.color.a = 1 - sway * glm::smoothstep(0.0f, top, vertex.position.y);
        }
        return prop;
    }

    std::vector<Prop> Choices(const Element& order) const {
        std::vector<Prop> choices;
        for (const std::string& name : order.Words("piece")) {
            choices.push_back(Build(name, order));
        }
        if (choices.empty()) {
            order.Fail("\"piece\" is missing");
        }
        return choices;
    }

    void Place(const std::vector<Prop>& choices, const Spot& spot, const Element& order) {
        // The remainder keeps the index in range if the roll comes out at its upper end: with
        // three choices, 3 becomes 0. `Choices` has made sure that there is at least one.
        Prop prop =
            choices[static_cast<size_t>(Roll(0, static_cast<float>(choices.size()))) % choices.size()];
        // A `y` in the element replaces the height of the terrain, for every prop it places.
        prop.position = {spot.point.x, order.Number("y", terrain.Height(spot.point)), spot.point.y};
        const glm::mat4 matrix = Placement{prop.position, Turn({0, spot.yaw, 0}), spot.scale}.Matrix();
        prop.shape.Transform(matrix);
        prop.deck.Transform(matrix);
        for (glm::vec2& corner : prop.footprint) {
            const glm::vec4 placed = matrix * glm::vec4(corner.x, 0, corner.y, 1);
            corner = {placed.x, placed.z};
        }
        props.push_back(std::move(prop));
    }

    void Put(const Element& order) {
        const std::vector<Prop> choices = Choices(order);
        for (const glm::vec2 point : order.Rows("at", 2)) {
            Place(choices, {point, order.Number("turn", 0), order.Triple("scale", glm::vec3(1))}, order);
        }
    }

    // Pieces that are `step` long in x, stretched a little to fill each leg of the path.
    void Row(const Element& order) {
        const std::vector<Prop> choices = Choices(order);
        const std::vector<glm::vec4> path = order.Rows("path", 2);
        const float step = order.Number("step", 2);
        if (step <= 0) {
            order.Fail("\"step\" must be above 0");
        }
        for (size_t leg = 1; leg < path.size(); ++leg) {
            const glm::vec2 span = path[leg] - path[leg - 1];
            // At least one piece, however short the leg. With a step of 2, a leg of 7 gets 4
            // pieces, each scaled to 0.875 so that together they fill it exactly.
            const float count = std::max(std::round(glm::length(span) / step), 1.0f);
            // The sign is turned because a positive yaw swings the x axis towards negative z.
            const float yaw = glm::degrees(std::atan2(-span.y, span.x));
            // Counts the middles of the pieces: for 4 of them, 1/8, 3/8, 5/8 and 7/8 of the leg.
            for (float middle = 0.5f; middle < count; ++middle) {
                const glm::vec2 point = glm::vec2(path[leg - 1]) + span * middle / count;
                Place(choices, {point, yaw, {glm::length(span) / count / step, 1, 1}}, order);
            }
        }
    }

    // Only props with a footprint are in the way. A spot on a road or in water needs a negative
    // margin, since distances there are below 0.
    bool IsFree(glm::vec2 point, float margin) const {
        const auto isInTheWay = [&](const Prop& prop) {
            return !prop.footprint.empty() && DistanceOutside(prop.footprint, point) < margin;
        };
        return terrain.roads.Distance(point) > margin && terrain.paving.Distance(point) > margin &&
               terrain.water.Distance(point) > margin && std::ranges::none_of(props, isInTheWay);
    }

    // A `path` of the element's own wins over `in`.
    Region AreaOf(const Element& order) const {
        Region area;
        if (order.Has("path")) {
            area.Add(order);
            return area;
        }
        const std::string& name = order.Text("in");
        if (name != "Thicket" && name != "Water" && name != "Road") {
            order.Fail("\"in\" is Thicket, Water or Road");
        }
        return name == "Thicket" ? terrain.thickets : (name == "Water" ? terrain.water : terrain.roads);
    }

    // Draws points from a box around the area and keeps those that pass every test. `band` limits
    // the distance from the area's edge, negative inside, so "0.5 2" makes a ring around it.
    // Without an area, the distance is the one from the field.
    void Strew(const Element& order) {
        const std::vector<Prop> choices = Choices(order);
        const bool hasArea = order.Has("path") || order.Has("in");
        const Region area = hasArea ? AreaOf(order) : Region();
        const float reach = terrain.Reach();
        const glm::vec2 band = order.Pair("band", {-reach, 0});
        const glm::vec2 north = order.Pair("north", {-reach, reach});
        const glm::vec2 low = hasArea ? area.Min() - band.y : glm::vec2(-reach);
        const glm::vec2 high = hasArea ? area.Max() + band.y : glm::vec2(reach);
        const glm::vec2 scale = order.Pair("scale", {0.8f, 1.25f});
        const float apart = order.Number("apart", 0);
        const float margin = order.Number("margin", 0.3f);
        const int count = order.Count("count", 1);
        std::vector<glm::vec2> taken;
        // Bounds the work when space runs out: a count of 10 allows 2000 tries, after which fewer
        // props are left standing without an error.
        for (int tries = 0; tries < count * kTriesPerProp && std::ssize(taken) < count; ++tries) {
            // Braces evaluate their parts from left to right, so x always takes the first roll.
            // Parentheses would leave that order to the compiler.
            const glm::vec2 point{Roll(low.x, high.x), Roll(low.y, high.y)};
            const float distance = hasArea ? area.Distance(point) : terrain.DistanceFromField(point);
            const auto isNear = [&](glm::vec2 other) { return glm::distance(point, other) < apart; };
            if (distance < band.x || distance > band.y || point.y < north.x || point.y > north.y ||
                std::ranges::any_of(taken, isNear) || !IsFree(point, margin)) {
                continue;
            }
            taken.push_back(point);
            Place(choices, {point, Roll(0, 360), glm::vec3(Roll(scale.x, scale.y))}, order);
            VaryShade(props.back().shape);
        }
    }

    void VaryShade(Shape& shape) {
        const float lighter = Roll(-kShadeVariety, kShadeVariety);
        // Red changes twice as much as green, and blue not at all, so lighter props are also
        // warmer. Alpha keeps its factor of 1 because it holds the sway.
        const glm::vec4 tint(1 + 2 * lighter, 1 + lighter, 1, 1);
        shape.Paint([&](const Vertex& vertex) { return glm::min(vertex.color * tint, 1.0f); });
    }

    const Library& library;
    const Terrain& terrain;
    Palette palette;
    uint32_t seed = 0;
    uint32_t rolls = 0;
};

}  // namespace

std::vector<Prop> PlaceProps(const Element& landscape, const Library& library, const Terrain& terrain) {
    Planter planter(landscape, library, terrain);
    for (const Element& order : landscape.children) {
        planter.Follow(order);
    }
    // A member is not moved on return by itself, and without this all the shapes would be copied.
    return std::move(planter.props);
}

}  // namespace wm::art
