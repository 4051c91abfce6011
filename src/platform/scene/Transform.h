#pragma once

#include "platform/scene/Vector3.h"

namespace engine {

class SceneObject;

// Local position, rotation about z (degrees) and scale of a scene object; world values are derived
// through the parent chain.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position) { localPosition_ = position; }
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) { localScale_ = scale; }

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  float Rotation() const;
  void SetRotation(float worldDegrees);
  // The combined scale of the parent chain (exact while rotations are multiples of 90°).
  Vector3 WorldScale() const;

  // Maps a point from this transform's local space into world space.
  Vector3 LocalToWorld(Vector3 local) const;
  Vector3 WorldToLocal(Vector3 world) const;

 private:
  const Transform* ParentTransform() const;

  SceneObject& owner_;
  Vector3 localPosition_{};
  float localRotation_ = 0;
  Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
