/*
 * Gives a repeatable stream of numbers from a seed: each Uniform() call advances the state once
 * and Gaussian() takes two, so the same seed and call order always give the same result.
 */
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <numbers>

// Reproducible numbers from a seed (splitmix64), for the synthetic scans' faults and pens.
class SeededRandom {
 public:
  explicit SeededRandom(quint64 seed) : state_(seed) {}
  // In [0, 1).
  double Uniform() {
    quint64 z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits scaled by 2^-53 fill a double exactly, so the result stays below 1.
    return static_cast<double>(z >> 11) * 0x1.0p-53;
  }
  double Uniform(double low, double high) { return low + (high - low) * Uniform(); }
  double Gaussian() {
    // u is floored at 1e-12 so log never gets zero.
    const double u = std::max(Uniform(), 1e-12), v = Uniform();
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
  }

 private:
  quint64 state_;
};
