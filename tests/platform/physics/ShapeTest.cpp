/*
 * Checks which arguments the Shape factories refuse and which points they keep. A table of bad
 * arguments must each raise std::invalid_argument. The remaining tests build valid polygons, boxes
 * and rectangles and compare their corners with the expected ones, sorted so that the order in
 * which a shape stores them does not matter.
 */
#include "platform/physics/Shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace physics {
namespace {

// NaN compares false with any number, so a test such as radius <= 0 would not catch it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Bad {
    std::string name;
    // The shape is built when the function is called. Built directly in the table it would throw
    // before EXPECT_THROW could catch it.
    std::function<Shape()> make;

    friend std::ostream& operator<<(std::ostream& os, const Bad& p) { return os << p.name; }
};

class BadShape : public ::testing::TestWithParam<Bad> {};

TEST_P(BadShape, IsRefused) {
    EXPECT_THROW(GetParam().make(), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(
    Shape, BadShape,
    ::testing::Values(Bad{"ZeroRadius", [] { return Shape::circle(0.0); }},
                      Bad{"NegativeRadius", [] { return Shape::circle(-1.0); }},
                      Bad{"NaNRadius", [] { return Shape::circle(kNaN); }},
                      Bad{"InfiniteOffset",
                          [] {
                              return Shape::circle(1.0, {kInf, 0.0});
                          }},
                      Bad{"TwoPoints",
                          [] {
                              return Shape::polygon({{0.0, 0.0}, {1.0, 0.0}});
                          }},
                      Bad{"NinePoints",
                          [] {
                              std::vector<Vec2> points;
                              // Steps of 0.7 radians reach 8 * 0.7 = 5.6, less than a full turn of
                              // about 6.28. The nine points are therefore distinct corners of a
                              // convex outline, and their number is the sole reason for refusal.
                              for (int i = 0; i < 9; ++i)
                                  points.push_back({std::cos(i * 0.7), std::sin(i * 0.7)});
                              return Shape::polygon(points);
                          }},
                      Bad{"PointsOnALine",
                          [] {
                              // The three points are distinct, but they enclose no area.
                              return Shape::polygon({{0.0, 0.0}, {1.0, 1.0}, {2.0, 2.0}});
                          }},
                      Bad{"NaNPoint",
                          [] {
                              return Shape::polygon({{0.0, 0.0}, {1.0, 0.0}, {kNaN, 1.0}});
                          }},
                      Bad{"FlatBox", [] { return Shape::box(10.0, 0.0); }},
                      Bad{"InfiniteRectangle",
                          [] {
                              return Shape::rectangle({0.0, 0.0, kInf, 1.0});
                          }},
                      Bad{"NegativeRectangle",
                          [] {
                              return Shape::rectangle({0.0, 0.0, 5.0, -1.0});
                          }}),
    [](const auto& info) { return info.param.name; });

std::vector<Vec2> sortedPoints(const Shape& shape) {
    std::vector<Vec2> points(shape.points().begin(), shape.points().end());
    // Orders by x and then by y, so expected lists must be written in that order too.
    std::sort(points.begin(), points.end(),
              [](Vec2 l, Vec2 r) { return l.x != r.x ? l.x < r.x : l.y < r.y; });
    return points;
}

TEST(Shape, PolygonKeepsTheConvexHullOfItsPoints) {
    // The point (1, 1) lies inside the square of the other four and is dropped; the corners are
    // given out of order on purpose.
    const Shape shape = Shape::polygon({{0.0, 0.0}, {4.0, 4.0}, {1.0, 1.0}, {4.0, 0.0}, {0.0, 4.0}});
    EXPECT_EQ(shape.kind(), ShapeKind::Polygon);
    EXPECT_EQ(sortedPoints(shape), (std::vector<Vec2>{{0.0, 0.0}, {0.0, 4.0}, {4.0, 0.0}, {4.0, 4.0}}));
}

TEST(Shape, BoxIsCentredAndRectangleSitsWhereGiven) {
    // Half of each side goes either way from the origin: 69 / 2 = 34.5 and 10 / 2 = 5.
    EXPECT_EQ(sortedPoints(Shape::box(69.0, 10.0)),
              (std::vector<Vec2>{{-34.5, -5.0}, {-34.5, 5.0}, {34.5, -5.0}, {34.5, 5.0}}));
    // Takes x, y, width and height, so y runs from -1.5 to -1.5 + 3 = 1.5.
    EXPECT_EQ(sortedPoints(Shape::rectangle({0.0, -1.5, 800.0, 3.0})),
              (std::vector<Vec2>{{0.0, -1.5}, {0.0, 1.5}, {800.0, -1.5}, {800.0, 1.5}}));
}

}  // namespace
}  // namespace physics
