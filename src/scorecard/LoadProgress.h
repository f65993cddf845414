#pragma once

// What the score card's window shows while a long load runs (the wait window and its bar): Begin
// before the first step, Step after each, End when the load is over, whichever way it ends.
class LoadProgress {
 public:
  virtual ~LoadProgress() = default;
  virtual void Begin(int steps) = 0;
  virtual void Step() = 0;
  virtual void End() = 0;
};
