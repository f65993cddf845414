#include "live/TimeSource.h"

#include <chrono>

double MonotonicTimeSource::Now() const {
  using namespace std::chrono;
  // One second added so that the value is never 0, which the lead tracking reads as "not set".
  return static_cast<double>(duration_cast<seconds>(steady_clock::now().time_since_epoch()).count() + 1);
}

double MonotonicTimeSource::NowExact() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count() + 1;
}
