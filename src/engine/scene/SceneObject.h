#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"
#include "engine/time/Tween.h"

namespace Tessal {

class Component;
class ObjectState;

/// Whether a template may leave a field out. An optional field that is left out reads as empty.
enum class Need { Required, Optional };
inline constexpr Need Optional = Need::Optional;

/// A handle to an item of the scene, and the base of all widgets. It is cheap to copy, and reads as empty once the item
/// is gone; using an empty one throws.
///
/// Y points up. Positions are those of an object's pivot, which is its `transformOrigin`: the centre, unless the
/// template says otherwise. Lengths are in design units in the interface, and in world units inside a World.
class SceneObject {
public:
    SceneObject() = default;
    /// As a component's field: the template's item of that name. "okButton.label" goes on through a property.
    SceneObject(Component* owner, std::string_view name, Need need = Need::Required);
    explicit SceneObject(Ref<ObjectState> state) : state(std::move(state)) {}

    explicit operator bool() const { return static_cast<bool>(state); }
    bool operator==(const SceneObject& other) const { return state == other.state; }

    /// The same item as a widget of that kind. Throws when it is not one.
    template <class Kind>
    Kind As() const {
        return Kind(*this);
    }

    /// Its id in its template, or else its type.
    std::string Name() const;

    /// Its own flag, `visible` in a template. An inactive object is neither drawn nor laid out, and the components in
    /// and below it are disabled.
    bool IsActive() const;
    bool IsActiveInHierarchy() const;
    void SetActive(bool active) const;

    /// Deactivates at once, or after `delay`, and frees at the end of that frame. Harmless to repeat, or when empty.
    void Destroy(float delay = 0) const;
    void DestroyChildren() const;

    // ---- Hierarchy

    SceneObject Parent() const;
    /// Back to front, without those being destroyed.
    std::vector<SceneObject> Children() const;
    int ChildCount() const;
    /// A new empty item, of no size.
    SceneObject AddChild() const;
    /// It keeps its place on the screen.
    void SetParent(const SceneObject& parent) const;
    int SiblingIndex() const;
    /// An index beyond the last sibling puts it last.
    void SetSiblingIndex(int index) const;
    void SetAsLastSibling() const;
    /// Among siblings, a higher order draws in front. It is `z` in a template.
    int DrawOrder() const;
    void SetDrawOrder(int order) const;

    // ---- Components. A search gives an empty Ref when it finds none, and includes inactive objects.

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Search::Here);
    }
    template <class T>
    Ref<T> GetComponentInChildren() const {
        return First<T>(Search::HereAndBelow);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return First<T>(Search::HereAndAbove);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() const {
        std::vector<Ref<T>> found;
        for (Component* component : Components(Search::HereAndBelow)) {
            if (T* wanted = dynamic_cast<T*>(component)) found.emplace_back(wanted);
        }
        return found;
    }
    /// No template stands behind it, so its fields must be optional or have defaults.
    template <class T>
    Ref<T> AddComponent() const {
        return static_cast<T*>(Attach([]() -> Component* { return new T; }));
    }

    // ---- Placement. Moving works on top of anchors and layouts, and leaves them in force.

    /// From the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position) const;
    /// From where its template or layout puts it.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset) const;
    /// From the world's origin inside a World; elsewhere the same as ScreenPosition.
    Vec2 Position() const;
    void SetPosition(Vec2 position) const;
    /// In design units from the screen's lower left corner, wherever the object lives.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 position) const;
    Rect ScreenRect() const;

    /// Scale and rotation start at 1 and 0, and apply on top of the template's. A negative scale mirrors.
    Vec2 Scale() const;
    void SetScale(Vec2 scale) const;
    void SetScale(float scale) const { SetScale({scale, scale}); }
    /// Degrees, anticlockwise.
    float Rotation() const;
    void SetRotation(float degrees) const;

    Vec2 Size() const;
    void SetSize(Vec2 size) const;
    void SetWidth(float width) const;
    void SetHeight(float height) const;
    /// What it asks of the RowLayout, ColumnLayout or GridLayout that it is in.
    void SetPreferredWidth(float width) const;
    void SetPreferredHeight(float height) const;
    /// Makes it cover that part of its parent from now on, in fractions from the parent's lower left corner. The
    /// template must not anchor it.
    void SetAnchors(Vec2 min, Vec2 max) const;

    // ---- Look

    /// Multiplies everything below it. A transparent object still takes taps.
    float Alpha() const;
    void SetAlpha(float alpha) const;

    /// Sets a property that the template declares, so that a look stays in the template: Set("selected", true).
    /// Throws when there is no such property.
    void Set(std::string_view property, bool value) const;
    void Set(std::string_view property, int value) const;
    void Set(std::string_view property, float value) const;
    void Set(std::string_view property, Color value) const;
    void Set(std::string_view property, std::string_view value) const;
    void Set(std::string_view property, const char* value) const { Set(property, std::string_view(value)); }
    float Number(std::string_view property) const;
    bool Has(std::string_view property) const;

    // ---- Tweens

    Tween FadeTo(float alpha, float duration) const;
    Tween MoveTo(Vec2 position, float duration) const;
    Tween MoveLocalTo(Vec2 position, float duration) const;
    Tween MoveLocalXTo(float x, float duration) const;
    Tween MoveLocalYTo(float y, float duration) const;
    Tween OffsetTo(Vec2 offset, float duration) const;
    Tween ScaleTo(Vec2 scale, float duration) const;
    Tween ScaleTo(float scale, float duration) const { return ScaleTo({scale, scale}, duration); }
    Tween ScaleXTo(float x, float duration) const;
    Tween ScaleYTo(float y, float duration) const;
    Tween RotateTo(float degrees, float duration) const;
    Tween ResizeTo(Vec2 size, float duration) const;
    /// Of a number that the template declares.
    Tween PropertyTo(std::string_view property, float value, float duration) const;

    /// A push that springs back, swinging `vibrato` times a second; `elasticity` is how far it swings past the start.
    /// Punches and shakes add to the object's placement without changing it, so any number may overlap.
    Tween PunchPosition(Vec2 punch, float duration, int vibrato = 10, float elasticity = 1) const;
    Tween PunchScale(Vec2 punch, float duration, int vibrato = 10, float elasticity = 1) const;
    Tween PunchRotation(float degrees, float duration, int vibrato = 10, float elasticity = 1) const;
    Tween ShakePosition(Vec2 strength, float duration, int vibrato = 10) const;

    /// Stops every tween of this object where it is.
    void KillTweens() const;

    /// For Tween::To and Tween::Value: a tween with this target ends with the object, and by KillTweens.
    Owner AsTarget() const;
    /// For the engine.
    ObjectState& State() const { return *state; }

protected:
    /// Throws unless the item, if there is one, has that property.
    void RequireKind(const char* property, std::string_view kind) const;

private:
    enum class Search { Here, HereAndBelow, HereAndAbove };

    std::vector<Component*> Components(Search search) const;
    Component* Attach(Component* (*make)()) const;

    template <class T>
    Ref<T> First(Search search) const {
        for (Component* component : Components(search)) {
            if (T* wanted = dynamic_cast<T*>(component)) return wanted;
        }
        return nullptr;
    }

    Ref<ObjectState> state;
};

/// Base of a widget's handle. An item is a `Self` when it has the property `Self::Mark`.
template <class Self>
class Widget : public SceneObject {
public:
    Widget() = default;
    Widget(Component* owner, std::string_view name, Need need = Need::Required)
        : Widget(SceneObject(owner, name, need)) {}
    explicit Widget(const SceneObject& object) : SceneObject(object) { RequireKind(Self::Mark, Self::Kind); }
};

}  // namespace Tessal
