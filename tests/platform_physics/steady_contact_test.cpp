// A body resting on another touches it every step; delivering those stays must not allocate, or a
// hero running on the street would allocate all game long.
#include <atomic>
#include <cstdlib>
#include <new>

#include "physics_fixture.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t n) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace physics_test {
namespace {

struct StayCounter : Cloneable<StayCounter> {
    int stays = 0;
    std::size_t points = 0;
    void onContactStay(const Contact& c) override {
        ++stays;
        points += c.points.size();
    }
};

TEST_F(PhysicsTest, RestingContactsAllocateNothingPerStep) {
    box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject& ball1 = ball("Ball", {0, 0.6f, 0}, 0.5f);
    SceneObject& ball2 = ball("Other", {3, 0.6f, 0}, 0.5f);
    auto& counter = ball1.add<StayCounter>();
    ball2.add<StayCounter>();
    frames(60);  // settle; every list reaches its size
    ASSERT_GT(counter.stays, 0) << "the ball rests on the ground";
    const int before = counter.stays;
    allocations = 0;
    counting = true;
    frames(100);
    counting = false;
    EXPECT_EQ(counter.stays - before, 100);
    EXPECT_GT(counter.points, 0u) << "stays carry their contact points";
    EXPECT_EQ(allocations.load(), 0) << "allocations in 100 steps of resting contact";
}

}  // namespace
}  // namespace physics_test
