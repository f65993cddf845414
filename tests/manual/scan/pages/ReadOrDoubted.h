#pragma once

// A whole page read as the window reads it, against the marks drawn on it.

#include "PageJudge.h"
#include "SyntheticScan.h"

#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

// The page in grey, or made 1-bit at percent, is located, and no value on it is read wrong in
// silence: each one read otherwise than drawn is doubtful. With marks, a value whose marks the
// black and white lost whole may pass as read.
inline void ExpectReadOrDoubted(const QImage& grey, const Drawn& drawn, int percent = 0,
                                const std::vector<SyntheticScan::Mark>& marks = {}) {
  const Judgement j = JudgeScan(grey, percent, drawn, marks);
  const std::string mode = percent == 0 ? "8-bit" : "1-bit at " + std::to_string(percent) + " %";
  EXPECT_EQ(j.error, 0) << mode << ": " << JudgementText(j);
  EXPECT_EQ(j.wrong, j.wrongDoubtful) << mode << ": " << JudgementText(j);
}
