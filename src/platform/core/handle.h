#pragma once
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine {

// Shared with every handle so a handle can tell that its target is gone without touching freed memory.
struct Liveness {
    bool alive = true;
};

// Recycles the blocks that hold a Liveness and its count, so creating and destroying components
// during play (pooled street pieces, effects) does not reach the heap once warm.
template <class T>
struct LivenessAllocator {
    using value_type = T;
    LivenessAllocator() = default;
    template <class U>
    LivenessAllocator(const LivenessAllocator<U>&) {}
    T* allocate(std::size_t n) {
        if (n == 1) {
            Spare& spare = spareBlocks();
            std::lock_guard<std::mutex> lock(spare.mutex);
            if (!spare.blocks.empty()) {
                void* block = spare.blocks.back();
                spare.blocks.pop_back();
                return static_cast<T*>(block);
            }
        }
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) {
        if (n == 1) {
            Spare& spare = spareBlocks();
            std::lock_guard<std::mutex> lock(spare.mutex);
            spare.blocks.push_back(p);
            return;
        }
        ::operator delete(p);
    }
    template <class U>
    bool operator==(const LivenessAllocator<U>&) const { return true; }

private:
    struct Spare {
        std::mutex mutex;
        std::vector<void*> blocks;
    };
    // Never destroyed: handles held by static objects may release their block at any point of exit.
    static Spare& spareBlocks() {
        static Spare* spare = new Spare;
        return *spare;
    }
};

inline std::shared_ptr<Liveness> makeLiveness() {
    return std::allocate_shared<Liveness>(LivenessAllocator<Liveness>{});
}

// Common base of everything a Handle can point at (scene objects and components).
class Identity {
public:
    Identity() : life_(makeLiveness()) {}
    // A copy is a new thing: it gets its own liveness.
    Identity(const Identity&) : life_(makeLiveness()) {}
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
