/*
 * Walks FixedLocationService through its status changes by hand, with no real positioning behind
 * it. A start fails without a position and runs with one, unless the test picks another outcome
 * first and finishes the start later.
 */
#include <gtest/gtest.h>

#include "platform/services/fixed_location_service.h"

using namespace engine;

namespace {

TEST(FixedLocationService, DisabledUntilAPositionIsGiven) {
    FixedLocationService location;
    EXPECT_FALSE(location.isEnabledByUser());
    EXPECT_EQ(location.status(), LocationStatus::stopped);
    location.start();
    EXPECT_EQ(location.status(), LocationStatus::failed);
    EXPECT_EQ(location.lastLatitude(), 0.0);

    location.setPosition(50.0875, 14.4214);
    EXPECT_TRUE(location.isEnabledByUser());
    // The earlier failure is not final: once a position is set, the same object can be started
    // again.
    location.start();
    EXPECT_EQ(location.status(), LocationStatus::running);
    EXPECT_DOUBLE_EQ(location.lastLatitude(), 50.0875);
    EXPECT_DOUBLE_EQ(location.lastLongitude(), 14.4214);
    location.stop();
    EXPECT_EQ(location.status(), LocationStatus::stopped);
    EXPECT_DOUBLE_EQ(location.lastLatitude(), 50.0875);  // the last position outlives a stop

    // Unlike stop(), disable() also drops the position, so the coordinates read 0.0 again.
    location.disable();
    EXPECT_FALSE(location.isEnabledByUser());
    EXPECT_EQ(location.lastLongitude(), 0.0);
}

TEST(FixedLocationService, CanHoldInitialisingAndThenFinish) {
    FixedLocationService location;
    location.setPosition(-33.9, 18.4);
    // Replaces the usual running outcome, so start() stays halfway until finishStarting() is
    // called.
    location.setStartOutcome(LocationStatus::initialising);
    location.start();
    EXPECT_EQ(location.status(), LocationStatus::initialising);
    location.finishStarting(LocationStatus::failed);
    EXPECT_EQ(location.status(), LocationStatus::failed);
    location.finishStarting(LocationStatus::running);  // only an initialising start can finish
    EXPECT_EQ(location.status(), LocationStatus::failed);
}

}  // namespace
