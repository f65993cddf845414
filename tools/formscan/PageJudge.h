#pragma once

#include "SyntheticScan.h"

#include "manual/forms/FormGeometry.h"

#include <QImage>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class ScannedPage;

// What a synthetic page carries and how the reader did on it, for the reader's tests and the
// scanseries tool.

// The marks on a page: each cell's jersey (-1 none, whether stroked by pen or printed), the
// strokes in its boxes and the shots in its zones.
struct Drawn {
  forms::FormPage form = forms::FormPage::BoxScore;
  std::vector<int> jerseys = std::vector<int>(forms::kCells, -1);
  std::map<std::pair<int, int>, int> boxes;        // (cell, box) -> strokes
  std::map<std::tuple<int, int, int>, int> zones;  // (cell, i, j) -> 1 missed, 2 made
  // A stroke in a count box or a shot in a zone: the jerseys aside.
  bool HasPenMarks() const;
};

// The pen's marks of a game on every cell of a page, drawn with pen (SyntheticScan's own strokes,
// or a HandPen): the jerseys (stroked when penJerseys, else printed on the form), strokes in three
// boxes of each box-score cell, a made and three missed shots in each shot-chart cell and in cell
// 9 a missed shot in zone (10, 1), where the lines of a cross fall thinnest on the pixels.
template <class Pen>
Drawn FillIn(Pen& pen, forms::FormPage form, const std::vector<int>& jerseys, bool penJerseys) {
  Drawn d;
  d.form = form;
  for (int p = 1; p <= forms::kCells; ++p) {
    const int jersey = p <= int(jerseys.size()) ? jerseys[p - 1] : -1;
    d.jerseys[p - 1] = jersey;
    if (jersey < 0) continue;
    if (penJerseys) pen.Jersey(p, jersey);
    if (form == forms::FormPage::BoxScore) {
      for (auto [b, n] : {std::pair(3 + p % 10, 1 + p % 6), std::pair(13 + p % 9, 12 - p % 5),
                          std::pair(22, p == 15 ? 20 : 2)}) {
        pen.Tally(p, b, n);
        d.boxes[{p, b}] += n;
      }
    } else {
      const int i = p % 27 == 3 ? 2 : p % 27;
      std::vector<std::tuple<int, int, bool>> shots{
          {13, 14, true}, {13, 3, false}, {i, 1 + p % 3, p % 2 == 0}, {25, 10, false}};
      if (p == 9) shots.emplace_back(10, 1, false);
      for (auto [zi, zj, made] : shots) {
        pen.Shot(p, zi, zj, made);
        d.zones[{p, zi, zj}] = made ? 2 : 1;
      }
    }
  }
  return d;
}

// How the reader did on a page, read as the window reads it: located, then every cell's jersey
// and, in each cell with a jersey read, the count boxes 3 to 22 (box-score page) or the zones
// (shot-chart page), each value with whether it is doubtful. In a cell whose jersey reads as none,
// every value drawn or read goes to no player: it is read wrong, doubtful where the reader shows the
// cell's marks under no player (ScannedPage::MarkedWithoutPlayer) and marks the value, passed as
// read where it drops the cell as unused (unknowable when every mark of the value was lost).
//
// A pen mark is lost when the black-and-white page read holds no ink where the mark lies nor on
// the paper within a pixel round it: nothing of it is left. A wrong value passed as read is
// unknowable when its box or zone lost marks and the value read is the one the marks left would
// be read as: a tally short by the strokes lost, a jersey short by the strokes lost in its tens and
// units boxes, a zone whose every mark was lost read as no shot. Nothing on such a page tells it
// from a page written with fewer marks.
struct Judgement {
  enum class Verdict {
    Refused,        // not located: error says why
    Plain,          // every value as drawn, none doubtful
    FalseDoubts,    // every value as drawn, some doubtful
    WrongDoubtful,  // values read otherwise, every one of them doubtful
    Told,           // values read otherwise, and the page reported as holding no pen mark
    Lost,           // values read otherwise and passed as read, every one of them unknowable
    WrongSilent,    // a value read otherwise and passed as read although the page kept ink of it
  };
  int error = 0;
  int values = 0;          // values read (jerseys, boxes, zones holding a shot drawn or read)
  int wrong = 0;           // of them read otherwise than drawn
  int wrongDoubtful = 0;   // of the wrong ones, doubtful
  int unknowable = 0;      // of the wrong ones passed as read, unknowable
  int doubtful = 0;        // doubtful values, right or wrong
  int marksLost = 0;       // pen marks lost, of those the judge was given
  // The first wrong value passed as read, described: one that left ink on the page when there is
  // one, else an unknowable one.
  std::string firstWrong;
  // The page read as holding no pen mark at all (every count 0 and no shot, the jerseys aside)
  // although marks were drawn.
  bool noPenMarks = false;
  // The reader reported the page as holding no pen mark (ScannedPage::HoldsNoMarks), as the
  // window tells the user after reading it.
  bool told = false;

  Verdict verdict() const;
  bool failed() const { return verdict() == Verdict::WrongSilent; }
  bool plainly() const { return verdict() == Verdict::Plain; }
};

// A name for each verdict: "refused", "plain", "doubts", "wrong-doubtful", "told", "lost",
// "wrong-silent".
const char* VerdictName(Judgement::Verdict verdict);

// A judgement in a line for a test's message: the verdict, then the refusal's id, or the wrong
// values (how many of them doubtful), the doubtful ones, the first wrong value read plainly and
// whether the page was told as holding no pen mark.
std::string JudgementText(const Judgement& j);

// image: the page in black and white as the loader gives it (Format_RGB32); grey: its grey
// levels, null for a 1-bit page; marks: where the pen's marks lie on the page
// (SyntheticScan::Footprints for the faults it was scanned with), none to judge no mark lost.
Judgement JudgePage(const QImage& image, const QImage& grey, const Drawn& drawn,
                    const std::vector<SyntheticScan::Mark>& marks = {});
// The same on a page whose image is set; the page stays as the judge read it, for the readings of
// its single boxes and zones.
Judgement JudgePage(ScannedPage& page, const Drawn& drawn, const std::vector<SyntheticScan::Mark>& marks = {});

// A grey scan as the reader takes it: with percent 0 an 8-bit page, its grey levels and the black
// and white the loader makes of them; else a 1-bit page, made black and white where darker than
// percent % of white (SyntheticScan::OneBit), without grey levels. ReaderImage gives its black and
// white, SetScan sets it on a page, JudgeScan judges it.
QImage ReaderImage(const QImage& grey, int percent);
void SetScan(ScannedPage& page, const QImage& grey, int percent);
Judgement JudgeScan(const QImage& grey, int percent, const Drawn& drawn,
                    const std::vector<SyntheticScan::Mark>& marks = {});
