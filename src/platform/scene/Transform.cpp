/*
 * Converts between local and world values by walking up the parent chain on each call, with
 * nothing cached. A point going out is scaled, rotated about Z and then offset at each level;
 * WorldToLocal undoes those steps in reverse, starting from the root. World rotation is the sum of
 * the chain's angles, and world scale the product of its scales.
 */
#include "platform/scene/Transform.h"

#include <cmath>
#include <numbers>

#include "platform/scene/SceneObject.h"

namespace engine {
namespace {

// Turns x towards y and leaves z alone: (1, 0) by 90 degrees becomes about (0, 1).
Vector3 RotateZ(Vector3 v, float degrees) {
  if (degrees == 0) return v;
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Vector3 DivideSafely(Vector3 v, Vector3 by) {
  // An axis scaled to zero has no inverse; it gives 0 instead of infinity or NaN.
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {div(v.x, by.x), div(v.y, by.y), div(v.z, by.z)};
}

}  // namespace

const Transform* Transform::ParentTransform() const {
  const SceneObject* parent = owner_.Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::LocalToWorld(Vector3 local) const {
  return ParentTransform() ? ParentTransform()->LocalToWorld(localPosition_ + RotateZ(local.Scaled(localScale_), localRotation_))
                           : localPosition_ + RotateZ(local.Scaled(localScale_), localRotation_);
}

Vector3 Transform::WorldToLocal(Vector3 world) const {
  const Vector3 inParent = ParentTransform() ? ParentTransform()->WorldToLocal(world) : world;
  return DivideSafely(RotateZ(inParent - localPosition_, -localRotation_), localScale_);
}

Vector3 Transform::Position() const {
  return ParentTransform() ? ParentTransform()->LocalToWorld(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  // With an unrotated parent at x 10 and scale 2, world x 14 is stored as (14 - 10) / 2 = 2.
  localPosition_ = ParentTransform() ? ParentTransform()->WorldToLocal(world) : world;
}

float Transform::Rotation() const {
  return ParentTransform() ? ParentTransform()->Rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
  localRotation_ = ParentTransform() ? worldDegrees - ParentTransform()->Rotation() : worldDegrees;
}

Vector3 Transform::WorldScale() const {
  return ParentTransform() ? ParentTransform()->WorldScale().Scaled(localScale_) : localScale_;
}

}  // namespace engine
