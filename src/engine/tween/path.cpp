/*
 * Turns a list of points into a table of running lengths, so that equal steps of the fraction
 * cover nearly equal distances. Build has to run first; At finds the two samples around the wanted
 * distance and asks Curve for the point between them, and Direction compares two results of At.
 */
#include "engine/tween/path.h"

#include <algorithm>

#include "engine/tween/tweens.h"

namespace engine {

void TweenPath::Build(std::vector<Vec3> points, PathType type, int resolution) {
    points_ = std::move(points);
    curved_ = type == PathType::CatmullRom;
    samples_.clear();
    length_ = 0;
    if (points_.size() < 2) return;
    // A straight segment needs only its end as a sample; a curve is measured as short chords.
    // Three points at resolution 10 give 2 * 10 + 1 = 21 samples.
    const int steps = curved_ ? std::max(resolution, 1) : 1;
    const int segments = static_cast<int>(points_.size()) - 1;
    samples_.reserve(static_cast<std::size_t>(segments * steps + 1));
    samples_.push_back({0, 0, 0});
    Vec3 last = points_.front();
    for (int s = 0; s < segments; ++s) {
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / steps;
            Vec3 p = Curve(s, t);
            length_ += glm::length(p - last);
            samples_.push_back({length_, s, t});
            last = p;
        }
    }
}

Vec3 TweenPath::Curve(int segment, float t) const {
    const int last = static_cast<int>(points_.size()) - 1;
    const Vec3& p1 = points_[segment];
    const Vec3& p2 = points_[segment + 1];
    if (!curved_) return p1 + (p2 - p1) * t;
    // The ends are mirrored so the curve leaves the first point and reaches the last one straight.
    Vec3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2.0f - p2;
    Vec3 p3 = segment + 2 <= last ? points_[segment + 2] : p2 * 2.0f - p1;
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

Vec3 TweenPath::At(float fraction) const {
    if (points_.empty()) return Vec3(0);
    if (samples_.empty() || length_ <= 0) return points_.back();
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    const float d = fraction * length_;
    // Finds the first sample at or beyond d, so a.distance < d <= b.distance below. With samples
    // at 2 and 3, d = 2.25 gives k = 0.25.
    auto it = std::lower_bound(samples_.begin(), samples_.end(), d,
                               [](const Sample& s, float value) { return s.distance < value; });
    if (it == samples_.begin()) return points_.front();
    if (it == samples_.end()) return points_.back();
    const Sample& b = *it;
    const Sample& a = *(it - 1);
    float span = b.distance - a.distance;
    float k = span > 0 ? (d - a.distance) / span : 0;
    // Between two samples of one segment, or from the end of the previous segment (t = 0 here).
    float ta = a.segment == b.segment ? a.t : 0;
    return Curve(b.segment, ta + (b.t - ta) * k);
}

Vec3 TweenPath::Direction(float fraction) const {
    constexpr float kStep = 0.001f;
    // Held back so that fraction 1 measures from 0.999 to 1; At clamps, and two equal points would
    // give no direction.
    float f0 = std::min(fraction, 1.0f - kStep);
    return At(f0 + kStep) - At(f0);
}

}  // namespace engine
