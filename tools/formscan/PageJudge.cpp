/*
 * Judges a synthetic page: JudgePage locates the form grid, counts the pen marks that left no ink,
 * then checks each cell's jersey and either its count boxes or its shot zones against what was
 * drawn. Every value passes through one lambda that fills the Judgement's counts and the
 * description of the first wrong value, and verdict later ranks those counts. The image-taking
 * JudgePage and JudgeScan build a ScannedPage, set its image and judge it.
 */
#include "PageJudge.h"

#include "manual/scan/ScanImageLoader.h"
#include "manual/scan/ScannedPage.h"

#include <map>
#include <set>
#include <tuple>

// A box counts only with a positive stroke count, while any zone entry counts, whatever its value.
bool Drawn::HasPenMarks() const {
  for (const auto& [box, n] : boxes)
    if (n > 0) return true;
  return !zones.empty();
}

// Checks rank in order: a refusal first, then no wrong value, then a page told as empty even when
// every wrong value was doubtful; e.g. 3 wrong, 1 doubtful and 2 unknowable give Lost, with 1
// unknowable WrongSilent.
Judgement::Verdict Judgement::verdict() const {
  if (error != 0) return Verdict::Refused;
  if (wrong == 0) return doubtful > 0 ? Verdict::FalseDoubts : Verdict::Plain;
  if (told) return Verdict::Told;
  const int silent = wrong - wrongDoubtful;
  if (silent == 0) return Verdict::WrongDoubtful;
  return unknowable == silent ? Verdict::Lost : Verdict::WrongSilent;
}

const char* VerdictName(Judgement::Verdict verdict) {
  switch (verdict) {
    case Judgement::Verdict::Refused:
      return "refused";
    case Judgement::Verdict::Plain:
      return "plain";
    case Judgement::Verdict::FalseDoubts:
      return "doubts";
    case Judgement::Verdict::WrongDoubtful:
      return "wrong-doubtful";
    case Judgement::Verdict::Told:
      return "told";
    case Judgement::Verdict::Lost:
      return "lost";
    case Judgement::Verdict::WrongSilent:
      break;
  }
  return "wrong-silent";
}

std::string JudgementText(const Judgement& j) {
  std::string s = VerdictName(j.verdict());
  if (j.error != 0) return s + " " + std::to_string(j.error);
  s += ", " + std::to_string(j.wrong) + " wrong (" + std::to_string(j.wrongDoubtful) + " doubtful), " +
       std::to_string(j.doubtful) + " doubtful";
  if (!j.firstWrong.empty()) s += ", passed as read: " + j.firstWrong;
  if (j.noPenMarks) s += ", no pen mark read";
  return s;
}

namespace {

// Whether the black-and-white page holds ink where the mark lies or on its edge.
bool LeftInk(const QImage& image, const SyntheticScan::Mark& mark) {
  // Grey below 128 counts as ink; points off the image are skipped.
  for (const std::vector<QPoint>* pixels : {&mark.pixels, &mark.edge})
    for (const QPoint& at : *pixels)
      if (image.valid(at) && qGray(image.pixel(at)) < 128) return true;
  return false;
}

// The marks drawn for each value and how many of them were lost: (cell, box, zone's i, j) ->
// (marks, lost), boxes with zone (0, 0) and zones with box 0.
using Losses = std::map<std::tuple<int, int, int, int>, std::pair<int, int>>;

// Every mark counts as drawn under its key, whether or not it left ink; lost is added to, not
// reset, so the caller starts it at zero.
Losses LostMarks(const QImage& image, const std::vector<SyntheticScan::Mark>& marks, int* lost) {
  Losses losses;
  for (const SyntheticScan::Mark& mark : marks) {
    auto& [drawn, gone] = losses[{mark.p, mark.b, mark.i, mark.j}];
    ++drawn;
    if (LeftInk(image, mark)) continue;
    ++gone;
    ++*lost;
  }
  return losses;
}

// The jersey tens and units strokes are read as (0 as ten tens, none as no jersey).
int JerseyOf(int tens, int units) {
  // E.g. tens 1 and units 2 read 12, tens 10 and units 0 read 0, and anything at or below zero
  // reads as no jersey.
  const int v = 10 * tens + units;
  return v <= 0 ? -1 : v == 100 ? 0 : v;
}

}  // namespace

Judgement JudgePage(const QImage& image, const QImage& grey, const Drawn& drawn,
                    const std::vector<SyntheticScan::Mark>& marks) {
  ScannedPage page;
  page.SetImage(image, grey);
  return JudgePage(page, drawn, marks);
}

Judgement JudgePage(ScannedPage& page, const Drawn& drawn, const std::vector<SyntheticScan::Mark>& marks) {
  Judgement j;
  j.error = page.LocateFormGrid();
  if (j.error != 0) return j;
  const Losses losses = LostMarks(page.Image(), marks, &j.marksLost);
  // Keys absent from the losses give (0, 0); boxes are looked up with zone (0, 0), zones with box
  // 0.
  auto lostIn = [&](int p, int b, int i = 0, int k = 0) {
    const auto it = losses.find({p, b, i, k});
    return it == losses.end() ? std::pair(0, 0) : it->second;
  };
  std::string firstUnknowable;
  // A doubtful wrong value stops after its counts; only plain wrong ones count as unknowable and
  // give a description, unknowable ones kept apart so that one with ink left is reported first.
  auto value = [&](bool wrong, bool doubtful, const std::string& what, bool unknowable = false) {
    ++j.values;
    j.doubtful += doubtful ? 1 : 0;
    if (!wrong) return;
    ++j.wrong;
    j.wrongDoubtful += doubtful ? 1 : 0;
    if (doubtful) return;
    j.unknowable += unknowable ? 1 : 0;
    std::string& first = unknowable ? firstUnknowable : j.firstWrong;
    if (first.empty()) first = what;
  };
  const bool boxScore = drawn.form == forms::FormPage::BoxScore;
  const int format = boxScore ? ScannedPage::kBoxScorePage : ScannedPage::kShotChartPage;
  // A page of the other form counts as one plain wrong value, and no cell is read.
  if (page.PageFormat() != format) {
    value(true, false, "page format " + std::to_string(page.PageFormat()));
    return j;
  }
  int marksRead = 0;
  for (int p = 1; p <= forms::kCells; ++p) {
    const std::string cell = "cell " + std::to_string(p);
    const int drawnJersey = drawn.jerseys[p - 1];
    // The jersey the strokes left in its tens and units boxes would be read as.
    const int lostTens = lostIn(p, 1).second, lostUnits = lostIn(p, 2).second;
    // Jersey 0 is stroked as ten tens: with one tens stroke lost it would read JerseyOf(9, 0) =
    // 90; jersey 37 losing one units stroke would read 36.
    const int left = drawnJersey < 0 ? -1
                                     : JerseyOf((drawnJersey == 0 ? 10 : drawnJersey / 10) - lostTens,
                                                (drawnJersey == 0 ? 0 : drawnJersey % 10) - lostUnits);
    // A cell whose jersey reads as none gives its values to no player: each value drawn or read
    // there is lost, marked where the reader shows the cell under no player (its pen marks read
    // without a jersey) and the value with it.
    const bool noJersey = page.Jersey(p) == -1, shown = page.MarkedWithoutPlayer(p);
    value(page.Jersey(p) != drawnJersey || (noJersey && shown), page.JerseyDoubtful(p) || shown,
          cell + " jersey " + std::to_string(drawnJersey) + " read " + std::to_string(page.Jersey(p)),
          lostTens + lostUnits > 0 && page.Jersey(p) == left);
    if (boxScore) {
      for (int b = 3; b <= 22; ++b) {
        const auto it = drawn.boxes.find({p, b});
        const int n = it == drawn.boxes.end() ? 0 : it->second;
        const int lost = lostIn(p, b).second;
        const std::string box = cell + " box " + std::to_string(b) + " " + std::to_string(n) + " read ";
        // The reader dropped the cell as unused: each box drawn with strokes is a plain wrong
        // value, unknowable when all its strokes were lost, and a box left empty is no value.
        if (noJersey && !shown) {
          if (n > 0) value(true, false, box + "under no player", lost == n);
          continue;
        }
        const ScannedPage::Tally t = page.ReadTally(p, b);
        // Only cells read with a jersey add to the marks read, and a negative count adds nothing.
        if (!noJersey) marksRead += std::max(t.count, 0);
        if (noJersey && n == 0 && t.count <= 0) continue;
        // E.g. 5 strokes drawn, 2 lost and 3 read is unknowable; 4 read is not.
        value(t.count != n || noJersey, t.doubtful || (noJersey && t.count > 0), box + std::to_string(t.count),
              lost > 0 && t.count == n - lost);
      }
    } else if (noJersey && !shown) {
      for (const auto& [z, kind] : drawn.zones) {
        if (std::get<0>(z) != p) continue;
        const auto [zoneMarks, zoneLost] = lostIn(p, 0, std::get<1>(z), std::get<2>(z));
        value(true, false, cell + " zone " + std::to_string(std::get<1>(z)) + "," + std::to_string(std::get<2>(z)) +
                               " under no player", zoneMarks > 0 && zoneLost == zoneMarks);
      }
    } else {
      const ScannedPage::ShotReading& shots = page.ReadShotZones(p);
      if (!noJersey) marksRead += int(shots.shots.size());
      std::map<std::pair<int, int>, std::pair<int, bool>> read;
      // Made reads 2 and missed 1; a zone the reader doubts holds no shot goes in as 0 and
      // doubtful, replacing a shot read in the same zone.
      for (const auto& s : shots.shots) read[{s.i, s.j}] = {s.made ? 2 : 1, s.doubtful};
      for (const auto& s : shots.doubtfulNone) read[{s.i, s.j}] = {0, true};
      // Drawn and read zones together, so a shot drawn but not read and one read where none was
      // drawn are each a value.
      std::set<std::pair<int, int>> zones;
      for (const auto& [z, kind] : drawn.zones)
        if (std::get<0>(z) == p) zones.insert({std::get<1>(z), std::get<2>(z)});
      for (const auto& [z, r] : read) zones.insert(z);
      static const char* const kShot[] = {"none", "missed", "made"};
      for (auto [i, k] : zones) {
        const auto d = drawn.zones.find({p, i, k});
        const auto r = read.find({i, k});
        const int want = d == drawn.zones.end() ? 0 : d->second, got = r == read.end() ? 0 : r->second.first;
        const auto [zoneMarks, zoneLost] = lostIn(p, 0, i, k);
        // Unknowable only when every mark drawn in the zone was lost and the zone reads no shot.
        value(want != got || noJersey, r != read.end() && (r->second.second || noJersey),
              cell + " zone " + std::to_string(i) + "," + std::to_string(k) + " " + kShot[want] + " read " + kShot[got],
              zoneLost > 0 && zoneLost == zoneMarks && got == 0);
      }
    }
  }
  j.noPenMarks = marksRead == 0 && drawn.HasPenMarks();
  j.told = page.HoldsNoMarks();
  // An unknowable description is given only when no wrong value with ink left was passed as read.
  if (j.firstWrong.empty()) j.firstWrong = firstUnknowable;
  return j;
}

QImage ReaderImage(const QImage& grey, int percent) {
  return percent == 0 ? ScanImageLoader::Threshold(grey) : SyntheticScan::OneBit(grey, percent);
}

void SetScan(ScannedPage& page, const QImage& grey, int percent) {
  // Grey levels reach the page only for percent 0; a 1-bit scan gets a null grey image.
  page.SetImage(ReaderImage(grey, percent), percent == 0 ? grey : QImage());
}

Judgement JudgeScan(const QImage& grey, int percent, const Drawn& drawn, const std::vector<SyntheticScan::Mark>& marks) {
  ScannedPage page;
  SetScan(page, grey, percent);
  return JudgePage(page, drawn, marks);
}
