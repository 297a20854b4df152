#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// The components a System works on. Components add themselves in onCreate and remove themselves in
// onDestroy; removal while the system walks the list (a handler destroying an object) is safe.
template <class T>
class ComponentRegistry {
public:
    void add(T* c) {
        if (std::find(items_.begin(), items_.end(), c) == items_.end()) items_.push_back(c);
    }
    void remove(T* c) {
        auto it = std::find(items_.begin(), items_.end(), c);
        if (it == items_.end()) return;
        if (walking_ > 0) {
            *it = nullptr;
            holes_ = true;
        } else {
            items_.erase(it);
        }
    }
    // Calls fn for every member registered before the walk started.
    template <class Fn>
    void forEach(Fn&& fn) {
        ++walking_;
        const std::size_t n = items_.size();
        for (std::size_t i = 0; i < n; ++i)
            if (T* c = items_[i]) fn(*c);
        if (--walking_ == 0 && holes_) {
            items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
            holes_ = false;
        }
    }
    std::size_t size() const { return items_.size(); }
    const std::vector<T*>& items() const { return items_; }  // may hold nullptr during a walk

private:
    std::vector<T*> items_;
    int walking_ = 0;
    bool holes_ = false;
};

}  // namespace engine
