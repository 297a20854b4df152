#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

// Shared with every handle so a handle can tell that its target is gone without touching freed memory.
struct Liveness {
    bool alive = true;
};

// Common base of everything a Handle can point at (scene objects and components).
class Identity {
public:
    Identity() : life_(std::make_shared<Liveness>()) {}
    // A copy is a new thing: it gets its own liveness.
    Identity(const Identity&) : life_(std::make_shared<Liveness>()) {}
    Identity& operator=(const Identity&) { return *this; }
    virtual ~Identity() { life_->alive = false; }

    bool alive() const { return life_->alive; }
    const std::shared_ptr<Liveness>& liveness() const { return life_; }

protected:
    void markDead() { life_->alive = false; }

private:
    std::shared_ptr<Liveness> life_;
};

class HandleBase;

// While a template is copied, every handle copied is recorded here so it can be re-pointed from the
// template's objects to their copies once the whole copy exists.
class CloneContext {
public:
    static CloneContext* current() { return current_; }
    explicit CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    void track(HandleBase* h) { handles_.push_back(h); }
    void map(const Identity* from, Identity* to) { mapping_[from] = to; }
    void repoint();

private:
    static thread_local CloneContext* current_;
    CloneContext* previous_;
    std::vector<HandleBase*> handles_;
    std::unordered_map<const Identity*, Identity*> mapping_;
};

class HandleBase {
public:
    HandleBase() = default;
    explicit HandleBase(Identity* target) { reset(target); }
    HandleBase(const HandleBase& o) : target_(o.target_), life_(o.life_) {
        if (auto* ctx = CloneContext::current()) ctx->track(this);
    }
    HandleBase& operator=(const HandleBase& o) {
        target_ = o.target_;
        life_ = o.life_;
        return *this;
    }
    HandleBase(HandleBase&&) noexcept = default;
    HandleBase& operator=(HandleBase&&) noexcept = default;

    Identity* raw() const { return life_ && life_->alive ? target_ : nullptr; }
    void reset(Identity* target = nullptr) {
        target_ = target;
        life_ = target ? target->liveness() : nullptr;
    }

private:
    Identity* target_ = nullptr;
    std::shared_ptr<Liveness> life_;
};

// A non-owning reference to an engine object. Reads as none once the target is destroyed, so a stale
// handle is always safe to test and never dangles.
template <class T>
class Handle : public HandleBase {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : HandleBase(target) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& o) : HandleBase(o.get()) {}

    T* get() const { return static_cast<T*>(raw()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return raw() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
};

}  // namespace engine
