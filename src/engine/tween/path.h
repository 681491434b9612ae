#pragma once
// A path through points, walked at even speed: a table of lengths along it turns a fraction of the
// whole length into a point. Straight segments or a Catmull-Rom curve through every point.

#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class PathType : unsigned char;

class TweenPath {
public:
    /// `points` from the first (where the tween starts) to the last.
    void Build(std::vector<Vec3> points, PathType type, int resolution);
    float Length() const { return length_; }
    /// The point `fraction` (0..1) of the way along.
    Vec3 At(float fraction) const;
    /// Which way the path goes at `fraction` (not normalised; zero on a path of one point).
    Vec3 Direction(float fraction) const;

private:
    Vec3 Curve(int segment, float t) const;

    std::vector<Vec3> points_;
    bool curved_ = false;
    struct Sample {
        float distance;  // from the start
        int segment;
        float t;  // within the segment
    };
    std::vector<Sample> samples_;
    float length_ = 0;
};

}  // namespace engine
