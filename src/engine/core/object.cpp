/*
 * Keeps the object tree: ownership, activity, destruction and transforms. Each parent owns its
 * children, and top-level objects hang below a root that Parent reports as null. Activity is
 * pushed down eagerly, flags first and notifications afterwards, whereas world poses are only
 * marked stale and are rebuilt when read. Destruction notifies the components, then empties the
 * references, then hands the detached subtree to the world.
 */
#include "engine/core/object.h"

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/world.h"

#include <glm/gtc/quaternion.hpp>

namespace drav {

Object::Object(std::string name) : _name(std::move(name)) {}

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    if (!parent) parent = &World::Current().SceneRoot();
    Object& object = *parent->_children.emplace_back(new Object(std::move(name)));
    object._parent = parent;
    // Under a parent that is inactive or still being built, the new object sleeps too and wakes
    // with it.
    object._active = parent->_active;
    // A child made below a destroyed object, for instance during clean-up, counts as destroyed
    // from the start.
    if (!parent->IsAlive()) object.Expire();
    return object;
}

Object& Object::CreateHidden(std::string name) {
    return Create(std::move(name), &World::Current().PersistentRoot());
}

// While _building is set, SpreadActivity keeps the object inactive even if the builder calls
// SetActive(true). The final refresh wakes the finished tree in one go.
void Object::BuildAsleep(const Template::Builder& build) {
    _building = true;
    _active = false;
    build(*this);
    _building = false;
    RefreshActivity();
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    // Set before OnAttach, which may already use Self. The reference stays good if OnAttach adds
    // components, because the list holds pointers.
    added._object = this;
    added.OnAttach();
    if (!IsAlive()) added.Expire();
    added.Synchronize();
}

void Object::KeepAcrossScenes() {
    // Does nothing for an object that has a parent below the root.
    if (!Parent() && !_dying) MoveUnder(World::Current().PersistentRoot());
}

void Object::Destroy() {
    World::Current().DestroyAtEndOfFrame(*this);
}

void Object::DestroyNow() {
    if (_dying || !IsAlive()) return;
    // Blocks a second entry from the callbacks and makes RefreshActivity switch the tree off, so
    // OnDisable comes before OnDestroy.
    _dying = true;
    RefreshActivity();

    // Everything hears of its end before any reference goes empty, so clean-up can still reach its neighbours.
    std::vector<Component*> components;
    CollectComponents(components);
    for (Component* component : components) {
        // Clean-up may take an object away from here, as when a pooled one is handed back.
        if (component->Self().IsWithin(*this)) component->NotifyDestroyed();
    }
    ExpireTree();
    if (_parent) World::Current().Bury(Detach());
}

bool Object::IsWithin(const Object& root) const {
    return this == &root || (_parent && _parent->IsWithin(root));
}

void Object::CollectComponents(std::vector<Component*>& all) const {
    for (const auto& component : _components) all.push_back(component.get());
    for (const auto& child : _children) child->CollectComponents(all);
}

void Object::ExpireTree() {
    Expire();
    for (const auto& component : _components) component->Expire();
    for (const auto& child : _children) child->ExpireTree();
}

void Object::SetActive(bool active) {
    _activeSelf = active;
    RefreshActivity();
}

void Object::RefreshActivity() {
    // All flags are set before any component hears of it. The notifications may come back here, so the shared list
    // is used as a stack; it spares pooled objects an allocation on every rental.
    std::vector<Component*>& changed = World::Current().ActivationStack();
    const std::size_t first = changed.size();
    SpreadActivity(changed);
    // Goes by index because a nested refresh may reallocate the list. Nested calls append beyond
    // `end` and cut back to their own start, so this range stays whole.
    for (std::size_t i = first, end = changed.size(); i < end; ++i) changed[i]->Synchronize();
    changed.resize(first);
}

void Object::SpreadActivity(std::vector<Component*>& changed) {
    const bool active = _activeSelf && !_building && !_dying && (!_parent || _parent->_active);
    // Children depend on this object only through _active, so an unchanged value ends the descent.
    // Switching on the parent of an object that is itself switched off leaves everything below
    // that object alone.
    if (active == _active) return;
    _active = active;
    for (const auto& component : _components) {
        if (!active) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : _children) child->SpreadActivity(changed);
}

// Needs a parent. The caller receives ownership, and dropping the result would delete the whole
// subtree.
std::unique_ptr<Object> Object::Detach() {
    const auto slot = _parent->_children.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    std::unique_ptr<Object> self = std::move(*slot);
    _parent->_children.erase(slot);
    _parent = nullptr;
    return self;
}

void Object::MoveUnder(Object& parent) {
    std::unique_ptr<Object> self = Detach();
    parent._children.push_back(std::move(self));
    _parent = &parent;
    MarkPoseStale();
    // The new parent may differ in activity, so the move can wake or disable the subtree.
    RefreshActivity();
}

void Object::SetParent(Object* parent, Keep keep) {
    // Null also matches an object kept below the persistent root, so passing null does not bring
    // it back into the scene.
    if (_dying || !IsAlive() || parent == Parent()) return;
    if (parent && !parent->IsAlive()) throw std::logic_error("A destroyed object cannot adopt " + _name);
    if (parent && parent->IsWithin(*this)) throw std::logic_error(_name + " cannot be put below itself");
    // The new local values come from world values, so they must be worked out before MoveUnder
    // changes the parent.
    if (keep == Keep::World) {
        const Vec3 parentScale = parent ? parent->WorldScale() : ONE;
        const Vec3 scale = WorldScale();
        _localPosition = parent ? parent->ToLocal(Position()) : Position();
        _localRotation = parent ? Inverse(parent->Rotation()) * Rotation() : Rotation();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 2 under a parent scaled by 4 becomes 0.5. Where the parent's scale
            // is zero, the old local value stays.
            if (parentScale[axis] > 0) _localScale[axis] = scale[axis] / parentScale[axis];
        }
    }
    MoveUnder(parent ? *parent : World::Current().SceneRoot());
    // By index, since OnParentChanged may add components.
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->OnParentChanged();
}

std::size_t Object::SiblingIndex() const {
    if (!_parent) return 0;
    // From the back: what is moved about has usually been moved before, which made it a late sibling.
    std::size_t index = _parent->_children.size() - 1;
    while (_parent->_children[index].get() != this) --index;
    return index;
}

void Object::SetSiblingIndex(std::size_t index) {
    if (!_parent) return;
    const auto first = _parent->_children.begin();
    const auto from = static_cast<std::ptrdiff_t>(SiblingIndex());
    const auto to = static_cast<std::ptrdiff_t>(std::min(index, _parent->_children.size() - 1));
    // Rotating shifts the siblings in between by one: in A B C D, moving A to index 2 gives B C A
    // D, and moving D to index 1 gives A D B C.
    if (from < to) std::rotate(first + from, first + from + 1, first + to + 1);
    if (to < from) std::rotate(first + to, first + from, first + from + 1);
}

Object* Object::Find(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
        if (Object* found = child->Find(name)) return found;
    }
    return nullptr;
}

void Object::SetLocalPosition(Vec3 position) {
    // An equal value leaves the pose version alone, so nothing that watches it sees a move.
    if (position == _localPosition) return;
    _localPosition = position;
    MarkPoseStale();
}

void Object::SetLocalRotation(Quat rotation) {
    if (rotation == _localRotation) return;
    _localRotation = rotation;
    MarkPoseStale();
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    MarkPoseStale();
}

void Object::ResetLocalTransform() {
    SetLocalPosition(ZERO);
    SetLocalRotation(NO_ROTATION);
    SetLocalScale(ONE);
}

Quat Object::Rotation() const {
    // Called for its side effect: a refresh also updates _rotation.
    WorldPose();
    return _rotation;
}

Vec3 Object::WorldScale() const {
    const Pose& pose = WorldPose();
    // Lengths are never negative, so a mirrored axis loses its sign here.
    return {Length(pose.x), Length(pose.y), Length(pose.z)};
}

void Object::SetPosition(Vec3 position) {
    // Below a parent scaled to nothing, ToLocal gives zero, and so the local position becomes
    // zero.
    SetLocalPosition(Parent() ? _parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(Parent() ? Inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 Object::ToLocal(Vec3 world) const {
    const Pose& pose = WorldPose();
    const glm::mat3 axes(pose.x, pose.y, pose.z);
    // With no rotation, scale 2 and origin (1, 0, 0), the world point (5, 0, 0) becomes (2, 0, 0).
    // The determinant is the product of the scales when the axes are at right angles, so a uniform
    // scale near 1e-10 reaches the limit.
    return std::abs(glm::determinant(axes)) < 1e-30f ? ZERO : glm::inverse(axes) * (world - pose.origin);
}

void Object::MarkPoseStale() {
    // Whatever lies below a stale object is stale already.
    if (_poseStale) return;
    _poseStale = true;
    for (const auto& child : _children) child->MarkPoseStale();
}

void Object::RefreshPose() const {
    const glm::mat3 turn = glm::mat3_cast(_localRotation);
    // The columns of the rotation matrix are the turned axes, each stretched by its own scale.
    _pose = {turn[0] * _localScale.x, turn[1] * _localScale.y, turn[2] * _localScale.z, _localPosition};
    _rotation = _localRotation;
    if (Parent()) {
        // Refreshes every stale parent up the chain first, so _parent->_rotation can be read
        // directly below. It also keeps a fresh object from sitting under a stale parent, which
        // MarkPoseStale relies on to stop early.
        const Pose& above = _parent->WorldPose();
        _pose = {above.Vector(_pose.x), above.Vector(_pose.y), above.Vector(_pose.z), above.Point(_pose.origin)};
        _rotation = _parent->_rotation * _localRotation;
    }
    _poseStale = false;
    // Counts refreshes, not setter calls: several changes between two reads raise it once.
    ++_poseVersion;
}

}  // namespace drav
