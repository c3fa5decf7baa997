#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/base/handle.h"

namespace wm {

class Component;
class Node;

/// The properties that a set of clips moves below one node, and their current values. Where a clip has no
/// track for one of them, it stands for the value the property had when it was bound.
class Pose {
public:
    /// Binds the next clip, which may be empty, below the root of the clips before. Tracks without a target
    /// are skipped.
    void AddClip(const Ref<AnimationClip>& clip, Node& root);

    float ClipLength(int clip) const;

    /// Blends towards a moment of a clip; a weight of 1 replaces the values.
    void Sample(int clip, float seconds, float weight);

    /// Keeps the values, to go back to them later.
    void Hold();
    void ReturnToHeld();

    void ReturnToRest();
    void Apply() const;

private:
    struct Channel {
        Handle<Node> node;
        TrackProperty property = TrackProperty::Position;
        Handle<Component> component;
        float* field = nullptr;
        Vec4 rest;
        Vec4 held;
        Vec4 value;
    };

    struct BoundClip {
        Ref<AnimationClip> clip;

        // By channel; null, or cut short, where the clip has none.
        std::vector<const AnimationTrack*> tracks;
    };

    static Channel ChannelFor(const AnimationTrack& track, Handle<Node> node);
    /// The channel of a track, found or added; -1 when the track has no target.
    int Bind(const AnimationTrack& track, Node& root);
    /// Whether the clip bound before has a track of the same target at this index.
    bool MovesAsBefore(std::size_t index, const AnimationTrack& track) const;

    std::vector<Channel> channels;
    std::vector<BoundClip> clips;
    /// The nodes that the bound clips' tracks name: a model's clips move the same bones, found once.
    std::unordered_map<std::string_view, Handle<Node>> nodesByPath;
    /// The channel of each track of the clip bound last, -1 where it has no target.
    std::vector<int> lastChannels;
};

}  // namespace wm
