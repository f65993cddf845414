#pragma once

// Where the live clock reads the time: whole seconds on a scale that only ever moves forward,
// so a game played across midnight or across a change of the system time keeps its clock.
// The program uses MonotonicTimeSource; tests drive a fake.
class TimeSource {
 public:
  virtual ~TimeSource() = default;
  // Whole seconds since some fixed point; never goes back and is above 0.
  virtual double Now() const = 0;
  // The same scale with the fraction of the second kept, for spans shorter than a second.
  virtual double NowExact() const { return Now(); }
};

// The system's monotonic clock.
class MonotonicTimeSource : public TimeSource {
 public:
  double Now() const override;
  double NowExact() const override;
};
