/*
 * Turns requests to move, turn, scale or fade a scene object into Tween records and hands them to
 * the runtime's TweenSystem. Each public method supplies a function that reads the start value, an
 * end value and a function that writes a step; the file-local Add joins these with the options and
 * the owning object. The owner's address is also the key by which Cancel and IsTweening find an
 * object's tweens.
 */
#include "platform/ui/Tweener.h"

#include "platform/loop/Runtime.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextLabel.h"

namespace engine {
namespace {

TweenValue FromVector(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 ToVector(const TweenValue& v) { return {v[0], v[1], v[2]}; }

Tweener::Id Add(SceneObject& object, float duration, TweenOptions&& options, std::function<TweenValue()> getStart,
                TweenValue end, std::function<void(const TweenValue&)> set) {
  Tween tween;
  tween.owner = &object;
  // A weak pointer tells when the object is gone without keeping it alive. The object must already
  // be held by a shared_ptr, or shared_from_this throws.
  tween.life = std::weak_ptr<const void>(object.shared_from_this());
  tween.duration = duration;
  tween.delay = options.delay;
  tween.ease = options.ease;
  // Kept as a function, not a value, so the start can be read after the delay rather than now.
  tween.getStart = std::move(getStart);
  tween.end = end;
  tween.set = std::move(set);
  tween.onComplete = std::move(options.onComplete);
  tween.pingPongLoops = options.pingPongLoops;
  return object.GetRuntime().Tweens().Add(std::move(tween));
}

}  // namespace

Tweener::Id Tweener::Move(SceneObject& object, Vector3 worldTarget, float duration, TweenOptions options) {
  Transform* transform = &object.GetTransform();
  return Add(
      object, duration, std::move(options), [transform] { return FromVector(transform->Position()); },
      FromVector(worldTarget), [transform](const TweenValue& v) { transform->SetPosition(ToVector(v)); });
}

Tweener::Id Tweener::MoveAxis(SceneObject& object, int axis, float worldTarget, float duration, TweenOptions options) {
  Transform* transform = &object.GetTransform();
  // Any axis other than 0 or 1 counts as z, here and in the setter below.
  auto component = [axis](Vector3 v) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
  return Add(
      object, duration, std::move(options), [=] { return TweenValue(component(transform->Position())); },
      TweenValue(worldTarget), [transform, axis](const TweenValue& v) {
        // The position is read afresh on each step and one component replaced, so other movement
        // survives: with the object at (3, 5, 0), an x step to 4 writes (4, 5, 0).
        Vector3 position = transform->Position();
        (axis == 0 ? position.x : axis == 1 ? position.y : position.z) = v[0];
        transform->SetPosition(position);
      });
}

// Angles are passed on as plain numbers, with no wrapping to the shorter way round: a target of
// 370 stays 370 and does not become 10.
Tweener::Id Tweener::RotateZ(SceneObject& object, float degrees, float duration, TweenOptions options) {
  Transform* transform = &object.GetTransform();
  return Add(
      object, duration, std::move(options), [transform] { return TweenValue(transform->LocalRotation()); },
      TweenValue(degrees), [transform](const TweenValue& v) { transform->SetLocalRotation(v[0]); });
}

Tweener::Id Tweener::Scale(SceneObject& object, Vector3 localScale, float duration, TweenOptions options) {
  Transform* transform = &object.GetTransform();
  return Add(
      object, duration, std::move(options), [transform] { return FromVector(transform->LocalScale()); },
      FromVector(localScale), [transform](const TweenValue& v) { transform->SetLocalScale(ToVector(v)); });
}

Tweener::Id Tweener::Value(SceneObject& owner, float from, float to, float duration, std::function<void(float)> onValue,
                          TweenOptions options) {
  // Unlike the other tweens, the start is the fixed `from`, whatever happens during the delay.
  return Add(
      owner, duration, std::move(options), [from] { return TweenValue(from); }, TweenValue(to),
      [onValue = std::move(onValue)](const TweenValue& v) { onValue(v[0]); });
}

namespace {

// Tweens the alpha of a component that has GetColor/SetColor, keeping its colour.
template <class Colored>
Tweener::Id ColorAlpha(SceneObject& object, Colored& target, float alpha, float duration, TweenOptions&& options) {
  Colored* colored = &target;
  return Add(
      object, duration, std::move(options), [colored] { return TweenValue(colored->GetColor().a); }, TweenValue(alpha),
      [colored](const TweenValue& v) { colored->SetColor(colored->GetColor().WithAlpha(v[0])); });
}

}  // namespace

Tweener::Id Tweener::Alpha(SceneObject& object, float alpha, float duration, TweenOptions options) {
  // The first match wins and the rest are left alone: an object with both a sprite and a text
  // fades only the sprite.
  if (auto* group = object.FindComponent<FadeGroup>()) {
    return Add(
        object, duration, std::move(options), [group] { return TweenValue(group->Alpha()); }, TweenValue(alpha),
        [group](const TweenValue& v) { group->SetAlpha(v[0]); });
  }
  if (auto* sprite = object.FindComponent<Sprite>()) return ColorAlpha(object, *sprite, alpha, duration, std::move(options));
  if (auto* image = object.FindComponent<Image>()) return ColorAlpha(object, *image, alpha, duration, std::move(options));
  if (auto* text = object.FindComponent<TextLabel>()) return ColorAlpha(object, *text, alpha, duration, std::move(options));
  Log::Error("Alpha tween on \"" + object.Name() + "\", which has nothing to fade");
  // No tween was added, so the onComplete in the options never runs.
  return 0;
}

void Tweener::Cancel(SceneObject& object) { object.GetRuntime().Tweens().CancelOwner(&object); }
bool Tweener::IsTweening(SceneObject& object) { return object.GetRuntime().Tweens().IsTweening(&object); }

}  // namespace engine
