#pragma once

// What a page reading tells the window while it works: the wait window's progress bar, the
// redraws, and the one moment at which pending interface events may be processed. Every call
// comes from the reading itself, on the interface thread; a reading without a window passes
// nothing and the page keeps the bar's value by itself.
class ScanProgress {
 public:
  virtual ~ScanProgress() = default;
  // The progress bar's value changed (0 to 100); the wait window redraws.
  virtual void SetProgress(int value) = 0;
  // After the corner search: the windows redraw and pending interface events are processed.
  virtual void ProcessEvents() {}
  // The page image changed (zones repainted after a reading); the picture redraws.
  virtual void ImageChanged() {}
};
