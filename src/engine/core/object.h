#pragma once

#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/math/math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace drav {

class Component;

/// An object's place in the world: its three scaled axes and its origin.
struct Pose {
    Vec3 x = RIGHT, y = UP, z = FORWARD, origin = ZERO;

    Vec3 Vector(Vec3 local) const { return x * local.x + y * local.y + z * local.z; }
    Vec3 Point(Vec3 local) const { return origin + Vector(local); }
};

/// A node of the scene: a name, a transform, components and children. It owns both.
///
/// A plain pointer to an object or component is good until the end of the frame; keep a `Ref` for longer.
class Object final : public Tracked {
public:
    /// Makes an active, empty object under `parent` or at the top of the scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    /// Makes an object that belongs to no scene and lives as long as the engine.
    static Object& CreateHidden(std::string name = {});
    ~Object();

    Object& AddChild(std::string name) { return Create(std::move(name), this); }

    /// Lets an object at the top of the scene survive scene loads.
    void KeepAcrossScenes();
    /// Destroys it and all below it at the end of the frame.
    void Destroy();
    void DestroyNow();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    /// The template that built it, from which another copy can be made; empty if none did.
    const Template& Origin() const { return _origin; }

    /// Its own switch.
    bool IsActiveSelf() const { return _activeSelf; }
    /// Its own switch and those of all its parents.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    // Hierarchy

    enum class Keep { Local, World };

    /// Null at the top of the scene.
    Object* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// Makes it the last child of `parent`; null moves it to the top of the scene.
    void SetParent(Object* parent, Keep keep = Keep::Local);
    const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
    std::size_t SiblingIndex() const;
    /// An index beyond the last sibling makes it the last.
    void SetSiblingIndex(std::size_t index);
    /// The first object of that name below this one, depth first, active or not; null if there is none.
    Object* Find(std::string_view name) const;

    // Transform

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    /// Local position zero, no rotation, scale one.
    void ResetLocalTransform();

    const Pose& WorldPose() const {
        if (_poseStale) RefreshPose();
        return _pose;
    }
    Vec3 Position() const { return WorldPose().origin; }
    Quat Rotation() const;
    /// The lengths of its world axes.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * FORWARD; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// A world point in this object's space; zero when the object is scaled to nothing.
    Vec3 ToLocal(Vec3 world) const;
    /// Changes whenever the world pose may have, so that a system can tell what was moved.
    std::uint32_t PoseVersion() const {
        WorldPose();
        return _poseVersion;
    }

    // Components

    /// On an active object the component wakes before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>(component));
        return *component;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a `T` (a class or an interface); null if there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Like `Get`, on this object and then depth first on those below it, active or not.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetInChildren<T>();
        return found;
    }

    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    /// Calls `visit` with every component that is a `T`, also those added meanwhile.
    template <class T, class Visit>
    void ForEach(Visit&& visit) const {
        for (std::size_t i = 0; i < _components.size() && IsAlive(); ++i) {
            if (T* found = dynamic_cast<T*>(_components[i].get())) visit(*found);
        }
    }

    /// `ForEach` on this object and on all below it. `visit` must not move or destroy them.
    template <class T, class Visit>
    void ForEachInChildren(Visit&& visit) const {
        ForEach<T>(visit);
        for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->ForEachInChildren<T>(visit);
    }

    /// Sends a message to every component of this object that implements its interface.
    template <class Receiver>
    void Send(void (Receiver::*message)()) const {
        ForEach<Receiver>([message](Receiver& receiver) { (receiver.*message)(); });
    }

private:
    friend class Component;
    friend class Template;
    friend class World;

    explicit Object(std::string name);

    void Attach(std::unique_ptr<Component> component);
    void BuildAsleep(const Template::Builder& build);
    std::unique_ptr<Object> Detach();
    void MoveUnder(Object& parent);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& changed);
    bool IsWithin(const Object& root) const;
    void CollectComponents(std::vector<Component*>& all) const;
    void ExpireTree();
    void MarkPoseStale();
    void RefreshPose() const;

    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition = ZERO;
    Quat _localRotation = NO_ROTATION;
    Vec3 _localScale = ONE;
    mutable Pose _pose;
    mutable Quat _rotation = NO_ROTATION;
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _poseStale = true;

    bool _activeSelf = true;
    bool _active = true;
    bool _building = false;
    bool _dying = false;
    int _layer = 0;
    std::string _name;
    std::string _tag;
    Template _origin;
};

}  // namespace drav
