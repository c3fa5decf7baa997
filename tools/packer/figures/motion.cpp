/*
 * Turns the plans of a figure into clips with one sampled track per bone. Recipes merges the plan
 * and those it extends into a list of motions per clip name. Sample then adds up the curves of the
 * motions that drive a bone, and Placements applies the sums to the rest pose. Recipes hold
 * pointers into the library, which must stay alive while the clips are built.
 */
#include "packer/figures/motion.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

namespace wm::art {
namespace {

constexpr float kSamplesPerSecond = 30;
constexpr size_t kLongestAncestry = 8;

struct Recipe {
    std::string name;
    float seconds = 1;
    std::vector<const Element*> motions;
};

// The plan that is extended comes first.
std::vector<const Element*> Ancestry(const Element& user, const Library& library) {
    std::vector<const Element*> plans = {&library.Get("Plan", user.Text("plan"), user)};
    while (plans.front()->Has("extends")) {
        // Bounds the loop when plans extend each other in a circle; a chain of nine plans still
        // passes.
        if (plans.size() > kLongestAncestry) {
            plans.front()->Fail("a plan extends itself");
        }
        plans.insert(plans.begin(), &library.Get("Plan", plans.front()->Text("extends"), *plans.front()));
    }
    return plans;
}

Recipe& FindOrAdd(std::vector<Recipe>& recipes, const std::string& name) {
    const auto known = std::ranges::find(recipes, name, &Recipe::name);
    // The reference holds only until the next recipe is added, as that may move the vector.
    return known != recipes.end() ? *known : recipes.emplace_back(Recipe{name, 1, {}});
}

// A <Clip> adds its motions to every clip that it names, after those of the plans before it.
std::vector<Recipe> Recipes(const Element& user, const Library& library) {
    std::vector<Recipe> recipes;
    for (const Element* plan : Ancestry(user, library)) {
        for (const Element& clip : plan->children) {
            // One <Clip> may name several clips, as in "idle walk", and its motions then go to
            // both.
            for (const std::string& name : clip.Words("name")) {
                Recipe& recipe = FindOrAdd(recipes, name);
                // The latest stated length wins; a clip that states none keeps what earlier plans
                // set, or 1 second.
                recipe.seconds = clip.Number("seconds", recipe.seconds);
                for (const Element& motion : clip.children) {
                    recipe.motions.push_back(&motion);
                }
            }
        }
    }
    return recipes;
}

using Curve = std::function<glm::vec3(float phase)>;

// Rows of "phase x y z". Unless the rows say otherwise the curve starts and ends at zero.
Curve KeyCurve(const Element& motion, const std::string& channel, float delay) {
    std::vector<glm::vec4> keys = motion.Rows(channel, 4);
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, [](glm::vec4 key) { return key.x; })) {
        motion.Fail("\"" + channel + "\" needs keys in the order of their phases");
    }
    // Together with the row added at phase 1, this gives at least two keys that cover the whole
    // range, so the search below finds a key and next[-1] exists.
    if (keys.front().x > 0) {
        keys.insert(keys.begin(), glm::vec4(0));
    }
    if (keys.back().x < 1) {
        keys.emplace_back(1, 0, 0, 0);
    }
    // Captures the keys by value, as the curve outlives this call. With a delay of 0.1, phase 0.5
    // reads the keys at 0.4, while phases 0 and 1 are not shifted.
    return [keys, delay](float phase) {
        // The delay fades towards both ends, so that they stay where the keys put them.
        phase = std::clamp(phase - delay * std::sin(phase * glm::pi<float>()), 0.0f, 1.0f);
        const auto next =
            std::find_if(keys.begin() + 1, keys.end(), [&](glm::vec4 key) { return key.x >= phase; });
        // Eases between neighbouring keys: a quarter of the way in phase covers about 0.16 of the
        // change, and the motion comes to rest at each key.
        const glm::vec4 key = glm::mix(next[-1], *next, glm::smoothstep(next[-1].x, next->x, phase));
        return glm::vec3(key.y, key.z, key.w);
    };
}

Curve CurveOf(const Element& motion, const std::string& channel, const Bone& bone) {
    // Later links trail further behind: with a lag of 0.1, links 0, 1 and 2 are delayed by 0.1,
    // 0.2 and 0.3. A bone outside a chain counts as link 0. <Hold> and <Spin> ignore the delay.
    const float delay = motion.Number("lag", 0) * static_cast<float>(bone.link + 1);
    if (motion.tag == "Keys") {
        return KeyCurve(motion, channel, delay);
    }
    const glm::vec3 amount = motion.Triple(channel);
    if (motion.tag == "Hold") {
        return [=](float) { return amount; };
    }
    if (motion.tag == "Spin") {
        // Grows evenly to the full amount at the end, so a turn loops without a jump only if it is
        // a multiple of 360 degrees.
        return [=](float phase) { return amount * phase; };
    }
    const float cycles = motion.Number("cycles", 1);
    // Half a cycle, which makes a wave on the right side the opposite of the one on the left.
    const float sideShift = motion.Has("alternate") && bone.side < 0 ? 0.5f : 0;
    const float shift = motion.Number("phase", 0) + bone.phase + sideShift - delay;
    // Measured in cycles. A whole number of cycles makes the last sample equal the first, so the
    // clip loops.
    const auto turns = [=](float phase) { return phase * cycles + shift; };
    if (motion.tag == "Wave") {
        return [=](float phase) { return amount * std::sin(turns(phase) * glm::two_pi<float>()); };
    }
    if (motion.tag != "Hop") {
        motion.Fail("unknown motion");
    }
    // Half the angle of a wave, since abs() repeats every half turn: one cycle is one bounce,
    // without going below zero.
    return [=](float phase) { return amount * std::abs(std::sin(turns(phase) * glm::pi<float>())); };
}

bool Drives(const Element& motion, const Bone& bone) {
    return std::ranges::any_of(motion.Words("bone"), [&](const std::string& word) {
        // The kind moves all twins and copies at once, while a full name such as "LegL2" picks a
        // single bone.
        return word == bone.kind || word == bone.name;
    });
}

// The sum of all motions of one channel of a bone, at each sample.
std::vector<glm::vec3> Sample(const Recipe& recipe, const std::string& channel, const Bone& bone) {
    // At least one interval, so a very short clip still has a start and an end and the division
    // below is defined. Half a second gives 15 intervals and 16 samples.
    const auto intervals =
        static_cast<size_t>(std::max(std::round(recipe.seconds * kSamplesPerSecond), 1.0f));
    std::vector<glm::vec3> values(intervals + 1, glm::vec3(0));
    for (const Element* motion : recipe.motions) {
        if (motion->Has(channel) && Drives(*motion, bone)) {
            const Curve curve = CurveOf(*motion, channel, bone);
            for (size_t i = 0; i <= intervals; ++i) {
                // Motions add up, so a plan can layer a detail over the motion it inherits but has
                // to cancel it to be rid of it.
                values[i] += curve(static_cast<float>(i) / static_cast<float>(intervals));
            }
        }
    }
    return values;
}

// Motions are written for the left side; the right side does their mirror image.
std::vector<Placement> Placements(const Recipe& recipe, const Bone& bone, glm::vec3 restPosition,
                                  float size) {
    constexpr float kSmallestScale = 0.01f;
    const float mirror = bone.side < 0 ? -1 : 1;
    const std::vector<glm::vec3> moves = Sample(recipe, "move", bone);
    const std::vector<glm::vec3> turns = Sample(recipe, "turn", bone);
    const std::vector<glm::vec3> growths = Sample(recipe, "grow", bone);
    std::vector<Placement> placements;
    for (size_t i = 0; i < moves.size(); ++i) {
        // `size` scales the movement but not the rest position. Mirroring in x flips the x of a
        // move, but the y and z of a turn, since a turn about the x axis looks the same in the
        // mirror.
        placements.push_back({restPosition + moves[i] * glm::vec3(mirror, 1, 1) * size,
                              Turn(turns[i] * glm::vec3(1, mirror, mirror)),
                              glm::max(1.0f + growths[i], kSmallestScale)});
    }
    return placements;
}

}  // namespace

std::vector<Clip> BuildClips(const Figure& figure, float size, const Element& user, const Library& library) {
    const Model skeleton = figure.Skeleton();
    std::vector<Clip> clips;
    for (const Recipe& recipe : Recipes(user, library)) {
        Clip& clip = clips.emplace_back(Clip{recipe.name, recipe.seconds, {}});
        for (int bone = 0; bone < std::ssize(figure.bones); ++bone) {
            const glm::vec3 restPosition = skeleton.nodes[bone].rest.position;
            // Every bone gets a track, and one that no motion drives simply holds its rest pose.
            clip.tracks.push_back({bone, Placements(recipe, figure.bones[bone], restPosition, size)});
        }
    }
    return clips;
}

}  // namespace wm::art
