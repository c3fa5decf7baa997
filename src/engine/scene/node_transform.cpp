#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/node.h"

namespace wm {

void Node::SetLocalTransform(Vec3 position, Quat rotation, Vec3 scale) {
    if (position != localPosition || rotation != localRotation || scale != localScale) {
        localPosition = position;
        localRotation = rotation;
        localScale = scale;
        NoteChildChanged();
        NoteChanged();
        MarkMoved();
    }
}

namespace {

// Counts the moves in every tree; while it stands, every world transform found current stays so.
std::uint32_t movesEverywhere = 1;

std::uint32_t changePeriod = 1;

}  // namespace

// Only the node is marked: those below find out when their world transform is next asked for, so moving a
// list's content costs the same however many rows it holds.
void Node::MarkMoved() {
    moved = true;
    ++movesEverywhere;
}

const Mat4& Node::LocalToWorld() const {
    if (checkedAtMove == movesEverywhere) {
        return localToWorld;
    }
    const std::uint32_t parentVersion = parent ? parent->TransformVersion() : 0;
    if (moved || parentVersion != parentTransformSeen) {
        const glm::mat3 axes = glm::mat3_cast(localRotation);
        const Mat4 local(Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0),
                         Vec4(axes[2] * localScale.z, 0), Vec4(localPosition, 1));
        localToWorld = parent ? parent->localToWorld * local : local;
        parentTransformSeen = parentVersion;
        moved = false;
        ++transformVersion;
    }
    checkedAtMove = movesEverywhere;
    return localToWorld;
}

// Those above a node stamped in this period are stamped too, so the walk can stop there.
void Node::NoteChanged() const {
    for (const Node* at = this; at && at->changeStamp != changePeriod; at = at->parent) {
        at->changeStamp = changePeriod;
    }
}

void Node::SealChanges() {
    ++changePeriod;
}

std::uint32_t Node::TransformVersion() const {
    LocalToWorld();
    return transformVersion;
}

Mat4 Node::WorldToLocal() const {
    // A node scaled to nothing has no inverse; everything then maps to its origin.
    const bool flat = glm::determinant(glm::mat3(LocalToWorld())) == 0;
    return flat ? Mat4(glm::mat3(0.0F)) : glm::affineInverse(LocalToWorld());
}

Vec3 Node::TransformPoint(Vec3 local) const {
    return Vec3(LocalToWorld() * Vec4(local, 1));
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    return Vec3(WorldToLocal() * Vec4(world, 1));
}

Quat Node::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 Node::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void Node::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void Node::SetRotation(Quat value) {
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * value : value);
}

void Node::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = Normalized(target - Position());
    if (direction != Vec3()) {
        SetRotation(LookRotation(direction, up));
    }
}

void Node::Rotate(Vec3 degrees) {
    SetLocalRotation(glm::normalize(localRotation * FromEuler(degrees)));
}

}  // namespace wm
