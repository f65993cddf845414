#pragma once

// What the page tests share: the jerseys they print on the form, the form printed with them, and
// the zones of a shot-chart page they spread their marks over.

#include "PrintedForm.h"
#include "ReportTestSupport.h"

#include "manual/forms/FormGeometry.h"

#include <vector>

inline const std::vector<int>& PrintedJerseys() {
  static const std::vector<int> jerseys{0, 7, 10, 12, 23, 34, 45, 50, 56, 67, 78, 89, 91, 98, 99};
  return jerseys;
}

// The form with PrintedJerseys printed in its cells, made once per test program.
inline const PrintedForm& FormWithJerseys() {
  EnsureReportApp();
  static const PrintedForm form(PrintedJerseys());
  return form;
}

// A page of that form printed on a Letter sheet (antialiased, as a printer's raster is), each
// page printed once per test program.
inline const PrintedForm::Page& LetterPageWithJerseys(forms::FormPage form) {
  if (form == forms::FormPage::BoxScore) {
    static const PrintedForm::Page box = FormWithJerseys().Printed(form, PrintedForm::kLetter);
    return box;
  }
  static const PrintedForm::Page shot = FormWithJerseys().Printed(form, PrintedForm::kLetter);
  return shot;
}

// Calls each(p, i, j) for zones spread over every cell's court diagram: every step-th column and
// row, starting one to three columns and one or two rows in as the cell varies, the zones of the
// arc left out.
template <class Each>
void ForEachSpreadZone(int step, Each&& each) {
  for (int p = 1; p <= forms::kCells; ++p)
    for (int i = 1 + p % 3; i < forms::kZoneColumns; i += step)
      for (int j = 1 + p % 2; j < forms::kZoneRows; j += step)
        if (forms::ScanZoneGrid()[i][j] != forms::kArcZone) each(p, i, j);
}
