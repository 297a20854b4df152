#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/layers.h"
#include "platform/core/math.h"

namespace engine {

class Runtime;

// A node of the scene: name, shown flag, layer, placement relative to its parent, ordered children
// and attached components. Objects are owned by the runtime; everything else holds Handles.
class SceneObject : public Identity {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    Runtime& runtime() const { return *runtime_; }
    bool isTemplate() const { return template_; }

    // Shown/hidden: the own flag, and the effective one that also needs every parent shown.
    bool shownSelf() const { return shown_; }
    bool shown() const { return effectiveShown_; }
    void setShown(bool on);

    int layer() const { return layer_; }
    void setLayer(int layerIndex) { layer_ = layerIndex; }
    void setLayer(std::string_view layerName) { layer_ = layers::index(layerName); }

    // Placement. Local values are relative to the parent; world values are composed through parents.
    Vec3 localPosition() const { return localPos_; }
    void setLocalPosition(Vec3 p) { localPos_ = p; touch(); }
    Quat localRotation() const { return localRot_; }
    void setLocalRotation(Quat q) { localRot_ = q.normalized(); touch(); }
    Vec3 localEuler() const { return localRot_.euler(); }
    void setLocalEuler(Vec3 degrees) { setLocalRotation(Quat::fromEuler(degrees)); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; touch(); }

    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    void setRotation(Quat world);
    Vec3 euler() const { return rotation().euler(); }
    void setEuler(Vec3 degrees) { setRotation(Quat::fromEuler(degrees)); }
    Vec3 worldScale() const;
    Mat4 worldMatrix() const;
    Vec3 toWorldPoint(Vec3 local) const;
    Vec3 toLocalPoint(Vec3 world) const;
    Vec3 toWorldDirection(Vec3 local) const { return rotation() * local; }
    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    void translate(Vec3 worldDelta) { setPosition(position() + worldDelta); }
    // Bumped on every change of this object's own placement; lets systems skip unchanged objects.
    std::uint64_t placementVersion() const { return placementVersion_; }

    // Hierarchy.
    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    SceneObject* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    SceneObject* findChild(std::string_view childName) const;          // direct children only
    SceneObject* findDescendant(std::string_view childName) const;     // depth first, this excluded
    // Moves under a new parent (nullptr: a root). keepWorld keeps the world placement, otherwise the
    // local values are kept. A template's objects cannot be moved into the live scene or back.
    void setParent(SceneObject* newParent, bool keepWorld = true);
    int siblingIndex() const;
    void setSiblingIndex(int index);

    // Components.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    // Adds a component and lets the caller set it up before its onCreate runs.
    template <class T, class Setup>
    T& addWith(Setup&& setup) {
        auto owned = std::make_unique<T>();
        setup(*owned);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getInChildren(bool includeHidden = false) const {
        if (auto* t = get<T>()) return t;
        for (auto* ch : children_)
            if (includeHidden || ch->shownSelf())
                if (auto* t = ch->getInChildren<T>(includeHidden)) return t;
        return nullptr;
    }
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeHidden = true) const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto* ch : children_)
            if (includeHidden || ch->shownSelf()) ch->collectInChildren(out, includeHidden);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Named message to every component of this object; true when one understood it.
    bool send(std::string_view message, const MessageArg& arg = {});

    // Destroys the object with its children and components: now, or after `delay` scaled seconds.
    void destroy(float delay = 0);
    bool destroyed() const { return destroyed_; }

    // Roots only: survive the loading of another scene.
    void keepAcrossSceneLoads();
    bool keptAcrossSceneLoads() const { return kept_; }

private:
    friend class Runtime;
    SceneObject(Runtime& rt, std::string name, bool isTemplate);
    void attach(std::unique_ptr<Component> c);
    void touch() { ++placementVersion_; }
    void refreshShown(bool parentShown);

    Runtime* runtime_;
    std::string name_;
    bool template_;
    bool shown_ = true;
    bool effectiveShown_ = false;
    bool destroyed_ = false;
    bool kept_ = false;
    int layer_ = 0;
    Vec3 localPos_;
    Quat localRot_;
    Vec3 localScale_ = Vec3::one();
    std::uint64_t placementVersion_ = 0;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
