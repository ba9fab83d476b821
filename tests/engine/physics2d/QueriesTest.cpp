// Point, circle and ray queries: masks, the disabled state, edge lines, ordering, shapes
// changed between queries and rejected polygons.
#include <gtest/gtest.h>

#include "engine/physics2d/PolygonCollider2D.h"
#include "tests/engine/physics2d/Physics2DFixture.h"

using namespace eng;
using namespace physics2d_test;

namespace {

// Checks what the physics world's queries return for small scenes whose answers can be worked out
// by hand. Each test places colliders, queries and compares the returned pointer with the collider
// it expects, or with null for a miss. Most tests never advance a frame, so a change to a shape,
// transform or enabled state has to show in the very next query without a simulation step. Only
// the polygon test runs frames, at its end.
class QueriesTest : public Physics2DTest {};

TEST_F(QueriesTest, PointQueryHonoursLayerMaskAndIgnoresDisabledColliders) {
    auto& a = box("A", {0, 0}, {2, 2});
    a.setLayer(3);
    auto& b = box("B", {0, 0}, {1, 1}, true);  // triggers count
    b.setLayer(5);
    EXPECT_EQ(physics->overlapPoint({0, 0}, layerBit(3)), &collider(a));
    EXPECT_EQ(physics->overlapPoint({0, 0}, layerBit(5)), &collider(b));
    EXPECT_EQ(physics->overlapPoint({0, 0}, layerBit(4)), nullptr);
    EXPECT_EQ(physics->overlapPointAll({0, 0}).size(), 2u);
    // A reaches from -1 to 1 and B from -0.5 to 0.5, so x = 0.8 lies in A alone.
    EXPECT_EQ(physics->overlapPoint({0.8f, 0}), &collider(a));  // outside B
    EXPECT_EQ(physics->overlapPoint({3, 0}), nullptr);

    collider(b).setEnabled(false);
    EXPECT_EQ(physics->overlapPoint({0, 0}, layerBit(5)), nullptr);
    // B's collider is already disabled, so deactivating A's whole object leaves nothing at the
    // origin even without a mask.
    a.setActive(false);
    EXPECT_EQ(physics->overlapPoint({0, 0}), nullptr);
    a.setActive(true);
    collider(b).setEnabled(true);
    EXPECT_EQ(physics->overlapPointAll({0, 0}).size(), 2u);
}

TEST_F(QueriesTest, TopmostFirstByZThenLaterCreated) {
    auto& low = box("Low", {0, 0}, {1, 1});
    auto& high = box("High", {0, 0}, {1, 1});
    auto& later = box("Later", {0, 0}, {1, 1});
    // Raised after Later was created, so High can come first only through its z; Low and Later
    // stay level and are ordered by creation.
    high.transform().setPosition({0, 0, 2});
    auto all = physics->overlapPointAll({0, 0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], &collider(high));
    EXPECT_EQ(all[1], &collider(later));
    EXPECT_EQ(all[2], &collider(low));
    EXPECT_EQ(physics->overlapPoint({0, 0}), &collider(high));
}

struct EdgeProbe {
    Vec2 point;
    bool seen;
};
class EdgePointTest : public Physics2DTest, public testing::WithParamInterface<EdgeProbe> {};

TEST_P(EdgePointTest, EdgeLineCountsWithinTheEdgeRadius) {
    auto& line = make("Line");
    line.transform().setPosition({1, 1});
    // Points are local to the object: at (1, 1) the line runs from (1, 1) to (3, 1) and on to (3,
    // 3) in world space, which is where the probes aim.
    line.addComponent<EdgeCollider2D>().setPoints({{0, 0}, {2, 0}, {2, 2}});
    EXPECT_EQ(physics->overlapPoint(GetParam().point) != nullptr, GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(Probes, EdgePointTest,
                         testing::Values(EdgeProbe{{2, 1}, true},        // on the first segment
                                         EdgeProbe{{2, 1.04f}, true},    // just inside 0.05
                                         EdgeProbe{{2, 1.06f}, false},   // just outside
                                         EdgeProbe{{3.03f, 2}, true},    // beside the second
                                         EdgeProbe{{2.5f, 2}, false},    // inside the bend, not on it
                                         EdgeProbe{{0.9f, 1}, false}));  // past the first point

TEST_F(QueriesTest, EdgePointsAndCircleRadiusChangesAreSeenByTheNextQuery) {
    auto& line = make("Line");
    auto& edge = line.addComponent<EdgeCollider2D>();
    // An empty list is allowed and leaves nothing to hit.
    edge.setPoints({});
    EXPECT_EQ(physics->overlapPoint({0, 0}), nullptr);
    edge.setPoints({{-1, 0}, {-1, 0.001f}, {1, 0}});  // a repeated point is thinned out
    EXPECT_EQ(physics->overlapPoint({0, 0}), &edge);

    // The probe stays 0.5 from the centre throughout: radius 0.1 misses, 0.6 hits, and 0.6 scaled
    // by 0.5 gives 0.3, which misses again.
    auto& c = make("Coin").addComponent<CircleCollider2D>();
    c.transform().setPosition({5, 0});
    c.setRadius(0.1f);
    EXPECT_EQ(physics->overlapPoint({5.5f, 0}), nullptr);
    c.setRadius(0.6f);
    EXPECT_EQ(physics->overlapPoint({5.5f, 0}), &c);
    c.transform().setLocalScale({0.5f, 0.5f, 1});  // lossy scale applies
    EXPECT_EQ(physics->overlapPoint({5.5f, 0}), nullptr);
}

TEST_F(QueriesTest, RaycastFindsFirstHitAndTreatsZeroDirectionAsPointQuery) {
    auto& near = box("Near", {3, 0}, {1, 1});
    box("Far", {6, 0}, {1, 1});
    auto hit = physics->raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &collider(near));
    // Near is 1 wide around x = 3, so its left face is at 2.5; the normal there points back
    // towards the ray's start.
    EXPECT_NEAR(hit->distance, 2.5f, 0.02f);
    EXPECT_NEAR(hit->point.x, 2.5f, 0.02f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
    EXPECT_FALSE(physics->raycast({0, 0}, {1, 0}, 2.0f));          // too short
    EXPECT_FALSE(physics->raycast({0, 0}, {1, 0}, 10, layerBit(7)));  // masked out
    EXPECT_FALSE(physics->raycast({0, 0}, {-1, 0}));

    auto inside = physics->raycast({3, 0.2f}, {0, 0}, 0);  // the lock pattern's point query
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->collider, &collider(near));
    EXPECT_EQ(inside->distance, 0.0f);
    // x = 4.5 falls in the gap between Near, which ends at 3.5, and Far, which begins at 5.5.
    EXPECT_FALSE(physics->raycast({4.5f, 0}, {0, 0}, 0));
}

TEST_F(QueriesTest, OverlapCircleSeesShapesTouchingTheCircle) {
    auto& a = box("A", {2, 0}, {1, 1});
    // The box's nearest side is at x = 1.5, between the two radii. Its centre is 2 away, so the
    // second hit depends on the shape and not the centre.
    EXPECT_EQ(physics->overlapCircle({0, 0}, 1.4f), nullptr);
    EXPECT_EQ(physics->overlapCircle({0, 0}, 1.6f), &collider(a));
}

TEST_F(QueriesTest, NonSimulatedBodyIsInvisibleToQueries) {
    auto& b = ball("Stroke", {0, 0});
    body(b).setSimulated(false);
    EXPECT_EQ(physics->overlapPoint({0, 0}), nullptr);
    body(b).setSimulated(true);
    EXPECT_EQ(physics->overlapPoint({0, 0}), &collider(b));
}

TEST_F(QueriesTest, PolygonsBeyondEightPointsOrNotConvexAreRejectedWithOneLine) {
    auto& o = make("Shard");
    auto& poly = o.addComponent<PolygonCollider2D>();
    EXPECT_EQ(physics->overlapPoint({0, 0}), &poly);  // default unit square
    std::vector<Vec2> nine;
    // Steps of 0.698 radians, about 40 degrees, spread nine points round the unit circle. The
    // outline is convex, so only the count can cause the rejection.
    for (int i = 0; i < 9; ++i) nine.push_back({std::cos(i * 0.698f), std::sin(i * 0.698f)});
    EXPECT_FALSE(poly.setPoints(nine));
    EXPECT_TRUE(log().contains(LogLevel::Error,
                               "PolygonCollider2D on 'Shard': 9 points; at most 8 are supported; it has no shape"));
    // The refused call also drops the earlier square, which had covered this point.
    EXPECT_EQ(physics->overlapPoint({0, 0}), nullptr);
    // (0.5, 0.5) lies inside the triangle of the other three points, so the outline turns inward
    // there. The next call leaves that point out and is accepted, which shows that a rejected
    // collider can still be given a valid shape.
    EXPECT_FALSE(poly.setPoints({{0, 0}, {2, 0}, {0.5f, 0.5f}, {0, 2}}));  // dented
    EXPECT_TRUE(poly.setPoints({{0, 0}, {2, 0}, {0, 2}}));
    EXPECT_EQ(physics->overlapPoint({0.4f, 0.4f}), &poly);
    frames(2);  // and the step accepts it
}

}  // namespace
