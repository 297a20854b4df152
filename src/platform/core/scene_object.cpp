/*
 * Places objects in a tree and keeps three things consistent along it: placement, visibility and
 * sibling order. World placement is not cached; it is composed by recursion up the parents at each
 * request. Visibility works the other way: the effective flag is stored, and a change is pushed
 * down to components and children. Live objects without a parent use the runtime's root list as
 * their sibling list. Attached components, destruction and timers are handed to the runtime.
 */
#include "platform/core/scene_object.h"

#include <algorithm>

#include "platform/core/runtime.h"

namespace engine {

SceneObject::SceneObject(Runtime& rt, std::string name, bool isTemplate)
    : runtime_(&rt), name_(std::move(name)), template_(isTemplate) {}

SceneObject::~SceneObject() = default;

void SceneObject::setShown(bool on) {
    if (shown_ == on || destroyed_) return;
    shown_ = on;
    refreshShown(parent_ ? parent_->effectiveShown_ : true);
}

// The new flag is stored before components are notified, so one that asks shown() sees the new
// state. Children are visited even when nothing changed here, because setParent relies on this
// call to settle a moved subtree.
void SceneObject::refreshShown(bool parentShown) {
    bool now = !template_ && !destroyed_ && shown_ && parentShown;
    if (now != effectiveShown_) {
        effectiveShown_ = now;
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (!c->destroyed_ && c->created_ && c->enabled_) runtime_->showChanged(*c, now);
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshShown(effectiveShown_);
}

Vec3 SceneObject::position() const {
    if (!parent_) return localPos_;
    return parent_->toWorldPoint(localPos_);
}

void SceneObject::setPosition(Vec3 world) {
    setLocalPosition(parent_ ? parent_->toLocalPoint(world) : world);
}

Quat SceneObject::rotation() const { return parent_ ? parent_->rotation() * localRot_ : localRot_; }

void SceneObject::setRotation(Quat world) {
    setLocalRotation(parent_ ? parent_->rotation().inverse() * world : world);
}

Vec3 SceneObject::worldScale() const {
    return parent_ ? scaleBy(parent_->worldScale(), localScale_) : localScale_;
}

Mat4 SceneObject::worldMatrix() const {
    Mat4 local = Mat4::trs(localPos_, localRot_, localScale_);
    return parent_ ? parent_->worldMatrix() * local : local;
}

Vec3 SceneObject::toWorldPoint(Vec3 local) const {
    Vec3 p = localPos_ + localRot_ * scaleBy(localScale_, local);
    return parent_ ? parent_->toWorldPoint(p) : p;
}

// Undoes toWorldPoint in reverse order: parents first, then offset, rotation and scale. With
// offset 1, scale 2 and no rotation, local 3 maps to world 7, and back as (7 - 1) / 2 = 3. An axis
// with zero scale yields 0.
Vec3 SceneObject::toLocalPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->toLocalPoint(world) : world;
    Vec3 r = localRot_.inverse() * (p - localPos_);
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safeDiv(r.x, localScale_.x), safeDiv(r.y, localScale_.y), safeDiv(r.z, localScale_.z)};
}

SceneObject* SceneObject::findChild(std::string_view n) const {
    for (auto* c : children_)
        if (c->name_ == n) return c;
    return nullptr;
}

// A match deep under an earlier child wins over a later direct child.
SceneObject* SceneObject::findDescendant(std::string_view n) const {
    for (auto* c : children_) {
        if (c->name_ == n) return c;
        if (auto* d = c->findDescendant(n)) return d;
    }
    return nullptr;
}

void SceneObject::setParent(SceneObject* np, bool keepWorld) {
    if (np == parent_ || destroyed_) return;
    if (np && (np->template_ != template_ || np->destroyed_)) return;
    for (auto* p = np; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // World values must be read while the old parent is still linked.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = worldScale();
    auto& fromList = parent_ ? parent_->children_ : runtime_->roots_;
    // A template without a parent is not kept in the root list, so there is nothing to remove.
    if (!template_ || parent_) fromList.erase(std::remove(fromList.begin(), fromList.end(), this), fromList.end());
    parent_ = np;
    if (np) {
        np->children_.push_back(this);
    } else if (!template_) {
        runtime_->roots_.push_back(this);
    }
    if (keepWorld) {
        setPosition(wp);
        setRotation(wr);
        // World scale 6 under a parent of scale 2 becomes local 3.
        Vec3 ps = np ? np->worldScale() : Vec3::one();
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
    }
    touch();
    refreshShown(np ? np->effectiveShown_ : true);
}

int SceneObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : runtime_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void SceneObject::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : runtime_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the removal: moving A in A, B, C to index 5 gives 2, hence B, C, A.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void SceneObject::attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    // Taken before the move, which leaves c empty.
    Component& ref = *c;
    components_.push_back(std::move(c));
    runtime_->componentAttached(ref);
}

bool SceneObject::send(std::string_view message, const MessageArg& arg) {
    bool understood = false;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // No early exit: later components still receive the message after one understood it.
        if (!c->destroyed_ && c->receive(message, arg)) understood = true;
    }
    return understood;
}

void SceneObject::destroy(float delay) {
    if (destroyed_) return;
    if (delay <= 0) {
        runtime_->destroyNow(*this);
        return;
    }
    // A delayed destruction rides on the runtime's timers through a hidden helper component so it
    // dies with the object if the object is destroyed earlier.
    struct DelayedDestroy : Cloneable<DelayedDestroy> {};
    auto& helper = add<DelayedDestroy>();
    Handle<SceneObject> self(this);
    runtime_->schedule(helper, "destroy", delay, -1, [self] {
        if (auto* o = self.get()) o->runtime().destroyNow(*o);
    }, Component::TimeBase::scaled);
}

void SceneObject::keepAcrossSceneLoads() {
    SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    // Only the current root is marked; moving this object under another root later does not carry
    // the flag along.
    root->kept_ = true;
}

}  // namespace engine
