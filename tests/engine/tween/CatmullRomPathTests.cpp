#include <gtest/gtest.h>
#include <vector>

#include "engine/tween/CatmullRomPath.h"
#include "support/engine/tween/TweenTestSupport.h"

namespace {

using Engine::CatmullRomPath;
using Engine::Vector3;
using TweenTests::Near;

const std::vector<Vector3> Bend = {{0, 0, 0}, {2, 0, 0}, {2, 1, 2}, {0, 0, 2}, {-1, 0, 5}};

TEST(CatmullRomPath, PassesThroughEveryPointAndEndsExactlyOnTheLast) {
    const CatmullRomPath path(Bend);
    ASSERT_EQ(path.SegmentCount(), Bend.size() - 1);
    for (std::size_t i = 0; i + 1 < Bend.size(); ++i) {
        SCOPED_TRACE("segment " + std::to_string(i));
        EXPECT_TRUE(Near(path.PointOnSegment(i, 0.0f), Bend[i])) << "the segment does not start on its point";
        EXPECT_TRUE(Near(path.PointOnSegment(i, 1.0f), Bend[i + 1])) << "the segment does not end on the next point";
    }
    EXPECT_EQ(path.PointAt(0.0f), Bend.front());
    EXPECT_EQ(path.PointAt(1.0f), Bend.back());
}

TEST(CatmullRomPath, TwoPointsMakeAStraightLineTravelledEvenly) {
    const std::vector<Vector3> line = {{1, 2, 3}, {5, 2, -1}};
    const CatmullRomPath path(line);
    EXPECT_NEAR(path.Length(), Vector3::Distance(line[0], line[1]), 1e-4f);
    for (float f : {0.1f, 0.25f, 0.5f, 0.8f}) {
        EXPECT_TRUE(Near(path.PointAt(f), Vector3::Lerp(line[0], line[1], f))) << "at fraction " << f;
    }
}

TEST(CatmullRomPath, PositionsAlongThePathAreByDistanceTravelled) {
    // Uneven spacing: a short first leg and a long second one. Equal fractions must still
    // cover equal distances, or a body on the path would rush and crawl.
    const std::vector<Vector3> points = {{0, 0, 0}, {0.5f, 0, 0}, {0.5f, 0, 6}};
    const CatmullRomPath path(points);
    // A step's length is measured along the curve, in small chords: across the bend a
    // single chord would cut the corner. Handing out fractions per segment instead of by
    // distance would make the steps of the two legs differ twelvefold.
    constexpr int Steps = 20;
    constexpr int Chords = 20;
    const float expected = path.Length() / Steps;
    for (int i = 0; i < Steps; ++i) {
        float travelled = 0.0f;
        for (int k = 0; k < Chords; ++k) {
            const float f = (static_cast<float>(i) + static_cast<float>(k) / Chords) / Steps;
            travelled += Vector3::Distance(path.PointAt(f), path.PointAt(f + 1.0f / (Steps * Chords)));
        }
        EXPECT_NEAR(travelled, expected, expected * 0.03f) << "step " << i;
    }
}

TEST(CatmullRomPath, ASinglePointOrRepeatedPointsStayPut) {
    const CatmullRomPath single(std::vector<Vector3>{{1, 1, 1}});
    EXPECT_EQ(single.PointAt(0.5f), Vector3(1, 1, 1));
    EXPECT_EQ(single.Length(), 0.0f);
    const CatmullRomPath repeated(std::vector<Vector3>{{2, 0, 0}, {2, 0, 0}, {2, 0, 0}});
    EXPECT_TRUE(Near(repeated.PointAt(0.5f), {2, 0, 0}));
    EXPECT_EQ(repeated.TangentAt(0.5f), Vector3::Zero());
}

} // namespace
