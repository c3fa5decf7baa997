/*
 * Gathers the tracks of several clips into one list of channels, one for each property that is
 * moved, and writes the blended values back to the scene. AddClip turns tracks into channels, and
 * what a node shows when its channel is made becomes the channel's rest value. Sample, Hold and
 * the two returns work on the channels alone; nodes and components change only in Apply. Clips are
 * numbered in the order they were added, and a channel keeps its index for as long as the pose
 * lives.
 */
#include "engine/anim/pose.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

Vec4 Xyzw(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// The pointer leads into the component itself and is good only while that lives, which is why
// Apply checks the component's handle before using it. Null when the field is missing or is not a
// float.
float* FindFloatField(Component& component, std::string_view name) {
    // Fields of one type share their parser, which is all that tells their type.
    float sample = 0;
    Fields fields;
    // Added first, so that the front of the list is the float to compare with.
    fields.Add({}, sample);
    component.Describe(fields);
    const Fields::Field* field = fields.Find(name);
    return field && field->parse == fields.All().front().parse ? static_cast<float*>(field->value) : nullptr;
}

}  // namespace

Pose::Channel Pose::ChannelFor(const AnimationTrack& track, Handle<Node> node) {
    Channel channel;
    channel.node = node;
    channel.property = track.property;
    switch (track.property) {
        case TrackProperty::Position:
            channel.rest = Vec4(node->LocalPosition(), 0);
            break;
        case TrackProperty::Scale:
            channel.rest = Vec4(node->LocalScale(), 0);
            break;
        case TrackProperty::Rotation:
        case TrackProperty::EulerAngles:
            // Sample turns Euler angles into quaternions, so both kinds of rotation track share
            // one channel on a node.
            channel.property = TrackProperty::Rotation;
            channel.rest = Xyzw(node->LocalRotation());
            break;
        case TrackProperty::Field:
            for (const Handle<Component>& component : node->GetAll<Component>()) {
                if ((channel.field = FindFloatField(*component, track.field))) {
                    channel.component = component;
                    channel.rest.x = *channel.field;
                    break;
                }
            }
            break;
    }
    channel.value = channel.rest;
    return channel;
}

// The clip being added is already the last in the list, so the one before it is at size minus 2.
// lastChannels is as long as that clip's track list, so its size bounds the index for both.
bool Pose::MovesAsBefore(std::size_t index, const AnimationTrack& track) const {
    if (clips.size() < 2 || !clips[clips.size() - 2].clip || index >= lastChannels.size()) {
        return false;
    }
    const AnimationTrack& before = clips[clips.size() - 2].clip->tracks[index];
    return before.property == track.property && before.path == track.path && before.field == track.field;
}

int Pose::Bind(const AnimationTrack& track, Node& root) {
    const auto [found, isNew] = nodesByPath.try_emplace(track.path);
    // A path that leads nowhere is remembered too, and is not searched for again.
    if (isNew) {
        found->second = root.Find(track.path);
    }
    const Handle<Node> node = found->second;
    if (!node) {
        return -1;
    }
    const Channel wanted = ChannelFor(track, node);
    const auto known = std::ranges::find_if(channels, [&](const Channel& channel) {
        return channel.node == node && channel.property == wanted.property && channel.field == wanted.field;
    });
    if (known == channels.end()) {
        channels.push_back(wanted);
        return static_cast<int>(channels.size()) - 1;
    }
    return static_cast<int>(known - channels.begin());
}

void Pose::AddClip(const Ref<AnimationClip>& clip, Node& root) {
    BoundClip& bound = clips.emplace_back(BoundClip{clip, {}});
    if (!clip) {
        // An empty clip still takes a number, and the clip after it has nothing to be compared
        // with.
        lastChannels.clear();
        return;
    }
    std::vector<int> trackChannels(clip->tracks.size());
    for (std::size_t index = 0; index < clip->tracks.size(); ++index) {
        const AnimationTrack& track = clip->tracks[index];
        // A model's clips mostly list the same tracks in the same order, which need no search.
        const int channel = MovesAsBefore(index, track) ? lastChannels[index] : Bind(track, root);
        trackChannels[index] = channel;
        if (channel < 0) {
            continue;
        }
        // Channels are only ever added, so this never shortens the list, and gaps are filled with
        // null. Channels that later clips add lie beyond its end, which Sample treats as having no
        // track.
        bound.tracks.resize(channels.size());
        bound.tracks[channel] = &track;
    }
    lastChannels = std::move(trackChannels);
}

float Pose::ClipLength(int clip) const {
    return clips[clip].clip ? clips[clip].clip->length : 0;
}

void Pose::Sample(int clip, float seconds, float weight) {
    const std::vector<const AnimationTrack*>& tracks = clips[clip].tracks;
    for (std::size_t index = 0; index < channels.size(); ++index) {
        Channel& channel = channels[index];
        const AnimationTrack* track = index < tracks.size() ? tracks[index] : nullptr;
        Vec4 value = track ? track->Sample(seconds) : channel.rest;
        if (track && track->property == TrackProperty::EulerAngles) {
            value = Xyzw(FromEuler(Vec3(value)));
        }
        if (weight >= 1) {
            channel.value = value;
        } else if (channel.property == TrackProperty::Rotation) {
            channel.value = BlendRotations(channel.value, value, weight);
        } else {
            channel.value = glm::mix(channel.value, value, weight);
        }
    }
}

// Sample blends in place, so repeating it adds up: from 0 towards 10 at weight 0.5 gives 5, then
// 7.5. Going back to the held values before each blend keeps the weight measured from the same
// start.
void Pose::Hold() {
    for (Channel& channel : channels) {
        channel.held = channel.value;
    }
}

void Pose::ReturnToHeld() {
    for (Channel& channel : channels) {
        channel.value = channel.held;
    }
}

void Pose::ReturnToRest() {
    for (Channel& channel : channels) {
        channel.value = channel.rest;
    }
}

void Pose::Apply() const {
    for (const Channel& channel : channels) {
        Node* node = channel.node.Get();
        const Vec4& value = channel.value;
        if (!node) {
            continue;
        }
        if (channel.property == TrackProperty::Rotation) {
            // The quaternion's constructor takes w first, while the channel keeps it last.
            node->SetLocalRotation(Quat(value.w, value.x, value.y, value.z));
        } else if (channel.property == TrackProperty::Position) {
            node->SetLocalPosition(Vec3(value));
        } else if (channel.property == TrackProperty::Scale) {
            node->SetLocalScale(Vec3(value));
        } else if (channel.component && *channel.field != value.x) {
            *channel.field = value.x;
            // Reached only when the value differs, so a field that stands still causes no calls.
            channel.component->OnFieldsChanged();
        }
    }
}

}  // namespace wm
