#include "PageJudge.h"

#include "manual/scan/ScannedPage.h"

#include <set>

bool Drawn::HasPenMarks() const {
  for (const auto& [box, n] : boxes)
    if (n > 0) return true;
  return !zones.empty();
}

Judgement::Verdict Judgement::verdict() const {
  if (error != 0) return Verdict::Refused;
  if (wrong > wrongDoubtful) return Verdict::WrongSilent;
  if (wrong > 0) return Verdict::WrongDoubtful;
  return doubtful > 0 ? Verdict::FalseDoubts : Verdict::Plain;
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
    case Judgement::Verdict::WrongSilent:
      break;
  }
  return "wrong-silent";
}

Judgement JudgePage(const QImage& image, const QImage& grey, const Drawn& drawn) {
  ScannedPage page;
  page.SetImage(image, grey);
  return JudgePage(page, drawn);
}

Judgement JudgePage(ScannedPage& page, const Drawn& drawn) {
  Judgement j;
  j.error = page.LocateFormGrid();
  if (j.error != 0) return j;
  auto value = [&](bool wrong, bool doubtful, const std::string& what) {
    ++j.values;
    j.doubtful += doubtful ? 1 : 0;
    if (!wrong) return;
    ++j.wrong;
    j.wrongDoubtful += doubtful ? 1 : 0;
    if (!doubtful && j.firstWrong.empty()) j.firstWrong = what;
  };
  const bool boxScore = drawn.form == forms::FormPage::BoxScore;
  const int format = boxScore ? ScannedPage::kBoxScorePage : ScannedPage::kShotChartPage;
  if (page.PageFormat() != format) {
    value(true, false, "page format " + std::to_string(page.PageFormat()));
    return j;
  }
  int marksRead = 0;
  for (int p = 1; p <= forms::kCells; ++p) {
    const std::string cell = "cell " + std::to_string(p);
    const int drawnJersey = drawn.jerseys[p - 1];
    value(page.Jersey(p) != drawnJersey, page.JerseyDoubtful(p),
          cell + " jersey " + std::to_string(drawnJersey) + " read " + std::to_string(page.Jersey(p)));
    if (page.Jersey(p) == -1) continue;
    if (boxScore) {
      for (int b = 3; b <= 22; ++b) {
        const ScannedPage::Tally t = page.ReadTally(p, b);
        const auto it = drawn.boxes.find({p, b});
        const int n = it == drawn.boxes.end() ? 0 : it->second;
        marksRead += std::max(t.count, 0);
        value(t.count != n, t.doubtful,
              cell + " box " + std::to_string(b) + " " + std::to_string(n) + " read " + std::to_string(t.count));
      }
    } else {
      const ScannedPage::ShotReading& shots = page.ReadShotZones(p);
      marksRead += int(shots.shots.size());
      std::map<std::pair<int, int>, std::pair<int, bool>> read;
      for (const auto& s : shots.shots) read[{s.i, s.j}] = {s.made ? 2 : 1, s.doubtful};
      for (const auto& s : shots.doubtfulNone) read[{s.i, s.j}] = {0, true};
      std::set<std::pair<int, int>> zones;
      for (const auto& [z, kind] : drawn.zones)
        if (std::get<0>(z) == p) zones.insert({std::get<1>(z), std::get<2>(z)});
      for (const auto& [z, r] : read) zones.insert(z);
      static const char* const kShot[] = {"none", "missed", "made"};
      for (auto [i, k] : zones) {
        const auto d = drawn.zones.find({p, i, k});
        const auto r = read.find({i, k});
        const int want = d == drawn.zones.end() ? 0 : d->second, got = r == read.end() ? 0 : r->second.first;
        value(want != got, r != read.end() && r->second.second,
              cell + " zone " + std::to_string(i) + "," + std::to_string(k) + " " + kShot[want] + " read " + kShot[got]);
      }
    }
  }
  j.noPenMarks = marksRead == 0 && drawn.HasPenMarks();
  return j;
}
