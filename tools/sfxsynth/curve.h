// A value that changes over time: breakpoints joined by straight, bent or exponential segments.
#pragma once

#include <utility>
#include <vector>

namespace sfx {

class Curve {
  public:
    Curve() = default;
    explicit Curve(double constant) : points_{{0.0, constant}} {}

    // Times in seconds, strictly increasing; the first may be above 0 (the curve holds its first
    // value before it and its last value after the last point).
    void add(double time, double value) { points_.emplace_back(time, value); }
    // Frequencies glide evenly in pitch, so their segments interpolate in the log domain.
    void setLogarithmic(bool on) { log_ = on; }
    // 0 is straight; a positive bend moves fast first and slowly later (natural decays).
    void setBend(double bend) { bend_ = bend; }

    double at(double time) const;
    bool constant() const;
    bool empty() const { return points_.empty(); }
    double first() const { return points_.front().second; }
    double lastTime() const { return points_.back().first; }
    double maxValue() const;
    const std::vector<std::pair<double, double>>& points() const { return points_; }
    // Multiplies every value; used to snap constant loop frequencies to whole cycles.
    void scale(double factor);

  private:
    std::vector<std::pair<double, double>> points_;
    bool log_ = false;
    double bend_ = 0.0;
};

}  // namespace sfx
