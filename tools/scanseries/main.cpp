// Runs series of synthetic scans of the filled-in input form through the scanned-form reader and
// tells how it did on each page:
//   scanseries [--threads N] [--filter TEXT[,TEXT...]]... [--list] [--save DIR]
// Three series, each page read as the window reads it (PageJudge):
//   main    every source (the form as formscan renders it, only its marks, the program's own
//           antialiased print on a Letter and an A4 sheet; blank with the jerseys by pen, or
//           printed with them) against pens of grey 0 to 180 drawn as formscan's straight strokes
//           or by hand, blurs 0 to 3 pixels, the pen's width (+0, +1, +2 pixels), print scales
//           94, 100 and 103 %, angles 0 and +-2 degrees (0 at 103 %, which reaches the sheet's
//           edges), 0 or 40 specks of dirt and paper shaded
//           0, 10 or 25 % taking turns; each page read in 8-bit and made 1-bit at 40, 50 and 60 %
//   border  a black pen's straight strokes at a gap of -0.5 (on the line), -0.13 (across its inner
//           edge), 0 (touching), 0.1, 0.3, 0.5, 0.8, 1.0 and 1.5 mm from the inner edge of the left
//           or the right border of every box-score box
//           and of the shot-chart page's tens and units boxes, blur 0 and 1, 8-bit and 1-bit
//   blank   pens lighter than the 1-bit threshold, which leaves none of their marks: the page
//           holds jerseys (printed) or nothing
// A page is named by its series, page kind, source and every setting, e.g.
//   main.box.letter-pen.hand.g090.w+1.p103.b1.25.a-2.sp40.sh25L.1bit50
// and belongs to a group: main/KIND/MODE/SOURCE, border/KIND/MODE/GAP, blank/KIND/MODE/SOURCE
// (KIND box or shot, MODE 8bit, 1bit40, 1bit50, 1bit60; border pages pool 1-bit as 1bit).
// Options:
//   --threads N     pages read at once (default: the machine's cores)
//   --filter TEXT   only the pages whose group or name contains TEXT (or one of several TEXTs
//                   separated by commas); given more than once, every one must match
//   --list          one line per page, in the order of the series: NAME VERDICT DETAILS, VERDICT
//                   one of plain (read exactly, no doubtful value), doubts (read exactly, some
//                   values doubtful), wrong-doubtful (values read wrong, each of them doubtful),
//                   told (values read wrong on a page the reader reported as holding no pen mark),
//                   lost (values read wrong and passed as read, each of them unknowable: what the
//                   marks left on the black-and-white page would read as, its box or zone having
//                   lost marks whole), wrong-silent (a value read wrong and passed as read although
//                   the page kept ink of its marks), refused (error ID); DETAILS end with "lost"
//                   when a value passed wrong is unknowable and "told" when the reader reported the
//                   page as holding no pen mark, whatever the verdict
//   --save DIR      writes every page read wrong in silence to DIR: NAME.bmp (8-bit grey) or, made
//                   black and white, NAME.tif (1-bit)
// Then a table: per group the pages of each verdict (the pages wrong in silence also as those that
// read some pen mark; told and lost pages are not among them), the refused ones by error, the
// pages read as holding no pen mark at all though marks were drawn (no-marks), and the doubtful
// values of the pages read; the same summed over each series' page kind and mode, and over each
// series; and the wall time. Exit status 0 when run, 1 when the folder of --save cannot be made or
// a page cannot be written whole into it (each told on standard error, the file left as it was),
// 2 for a command line it refuses.
// --help prints the usage.
#include "HandPen.h"
#include "PageJudge.h"
#include "PrintedForm.h"
#include "SyntheticScan.h"
#include "ToolUsage.h"

#include "manual/forms/FormRender.h"
#include "manual/scan/ScannedPage.h"
#include "platform/FileSizeLimit.h"
#include "platform/Fonts.h"

#include <QDir>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

const QString kUsage = QStringLiteral(
    "usage: scanseries [--threads N] [--filter TEXT[,TEXT...]]... [--list] [--save DIR]\n"
    "Reads series of synthetic scans of the input form and tells how the reader did:\n"
    "  --threads N     pages read at once (default: the machine's cores)\n"
    "  --filter TEXT   only pages whose group or name contains TEXT (or one of several, separated\n"
    "                  by commas); every --filter given must match\n"
    "  --list          one line per page: NAME VERDICT DETAILS\n"
    "  --save DIR      writes the pages read wrong in silence to DIR: 8-bit grey bitmaps, and the\n"
    "                  pages made black and white as 1-bit TIFF files\n"
    "Groups: main/KIND/MODE/SOURCE, border/KIND/MODE/GAP, blank/KIND/MODE/SOURCE.\n");

using forms::FormPage;

enum class Series { Blank, Border, Main };
// Where a page starts: the form as formscan renders it, only the form's marks, or the program's
// print on a Letter or an A4 sheet.
enum class Base { Formscan, Marks, Letter, A4 };
struct Source {
  Base base;
  bool printed;  // the form printed with the jerseys, else blank and the jerseys stroked by pen
};

const std::vector<Source> kMainSources{{Base::Formscan, false}, {Base::Formscan, true}, {Base::Marks, false},
                                       {Base::Letter, false},   {Base::Letter, true},   {Base::A4, false},
                                       {Base::A4, true}};
const std::vector<int> kJerseys{0, 7, 10, 12, 23, 34, 45, 50, 56, 67, 78, 89, 91, 98, 99};
// Jerseys whose strokes stand by a border: both boxes stroked, only the units (5, 1), only the tens (30).
const std::vector<int> kBorderJerseys{94, 92, 24, 5, 1, 11, 37, 46, 58, 63, 71, 89, 15, 26, 30};
// Between a stroke's edge and the inner edge of the border, in mm: -0.5 lays the stroke on the
// line (wholly inside a line 2 units thick, just past one of 1 unit), -0.13 across the line's
// inner edge (half the pen's width on the line), 0 touching it.
const std::vector<double> kGapsMm{-0.5, -0.13, 0, 0.1, 0.3, 0.5, 0.8, 1.0, 1.5};

std::string SourceName(Source s) {
  static const char* const kBase[] = {"formscan", "marks", "letter", "a4"};
  return std::string(kBase[int(s.base)]) + (s.printed ? "-printed" : "-pen");
}

std::string Format(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string ModeName(int percent) { return percent == 0 ? "8bit" : "1bit" + std::to_string(percent); }

// One scan of a job's drawn page and the modes it is read in (0 8-bit, else 1-bit at that %).
struct Scan {
  SyntheticScan::Faults faults;
  std::string name;
  std::vector<int> modes;
};

// A page drawn once, then scanned with each fault set and read in each mode.
struct Job {
  Series series = Series::Main;
  Source source{Base::Formscan, false};
  FormPage kind = FormPage::BoxScore;
  int grey = 0;
  int wider = 0;  // pixels added to the pen's width (0: its own width)
  bool hand = false;
  double printScale = 1;
  bool fromLeft = true;  // border series: the side and the gap of the strokes
  int gap = 0;           // index in kGapsMm
  quint64 seed = 1;
  std::vector<Scan> scans{};
};

// A group of the table, ordered as the series build them.
struct Group {
  std::tuple<int, int, int, int> order;
  std::string name;
  bool operator<(const Group& o) const { return order < o.order; }
};

Group GroupOf(const Job& job, int mode) {
  const std::string kind = job.kind == FormPage::BoxScore ? "box" : "shot";
  const int modeOrder = mode == 0 ? 0 : mode / 10 - 3;
  if (job.series == Series::Border)
    return {{int(job.series), int(job.kind), mode == 0 ? 0 : 1, job.gap},
            "border/" + kind + "/" + (mode == 0 ? "8bit" : "1bit") + "/gap" + Format("%+.2f", kGapsMm[job.gap])};
  int sourceOrder = 0;
  for (size_t k = 0; k < kMainSources.size(); ++k)
    if (kMainSources[k].base == job.source.base && kMainSources[k].printed == job.source.printed) sourceOrder = int(k);
  return {{int(job.series), int(job.kind), modeOrder, sourceOrder},
          std::string(job.series == Series::Main ? "main/" : "blank/") + kind + "/" + ModeName(mode) + "/" +
              SourceName(job.source)};
}

// FNV-1a: a page's own seed from its name.
quint64 Seed(const std::string& name) {
  quint64 h = 1469598103934665603ull;
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::string Stem(const Job& job) {
  std::string s = job.series == Series::Main ? "main" : job.series == Series::Border ? "border" : "blank";
  s += job.kind == FormPage::BoxScore ? ".box." : ".shot.";
  s += SourceName(job.source);
  if (job.series == Series::Border)
    return s + (job.fromLeft ? ".left" : ".right") + Format(".gap%+.2f", kGapsMm[job.gap]);
  s += job.hand ? ".hand" : ".straight";
  s += Format(".g%03.0f", job.grey);
  if (job.series == Series::Main) s += ".w+" + std::to_string(job.wider) + Format(".p%.0f", job.printScale * 100);
  return s;
}

std::string ScanName(const Job& job, const SyntheticScan::Faults& f) {
  std::string s = Stem(job) + Format(".b%.2f", f.blur);
  if (job.series != Series::Main) return s;
  static const char kSides[] = "LRTB";
  s += Format(".a%+.0f", f.angle) + ".sp" + std::to_string(f.specks);
  if (f.shading > 0) s += Format(".sh%.0f", f.shading * 100) + kSides[int(f.shadeFrom)];
  return s;
}

std::vector<Job> MainSeries() {
  const int greys[] = {0, 60, 90, 120, 150, 180};
  const double blurs[] = {0, 0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 2.5, 3};
  const int widths[] = {0, 1, 2};
  const double scales[] = {0.94, 1, 1.03}, angles[] = {0, 2, -2}, shadings[] = {0, 0.10, 0.25};
  const int specks[] = {0, 40};
  std::vector<Job> jobs;
  int k = 0;
  for (FormPage kind : {FormPage::BoxScore, FormPage::ShotChart})
    for (const Source& source : kMainSources)
      for (int grey : greys)
        for (bool hand : {false, true}) {
          // The pen's width and the print scale take turns over the pens; the scanner's faults
          // over the blurs of each pen.
          Job job{.series = Series::Main, .source = source, .kind = kind, .grey = grey, .wider = widths[k % 3],
                  .hand = hand, .printScale = scales[(k / 3) % 3]};
          for (int s = 0; s < int(std::size(blurs)); ++s) {
            // A page printed larger than the printable area reaches the sheet's edges: it is
            // scanned straight, as turned it would leave the scanned picture.
            const double angle = job.printScale > 1 ? 0 : angles[(k + s) % 3];
            SyntheticScan::Faults f{.angle = angle, .blur = blurs[s], .specks = specks[(k / 2 + s) % 2]};
            f.shading = shadings[(k + 2 * s) % 3];
            f.shadeFrom = SyntheticScan::Faults::Side((k + s) % 4);
            const std::string name = ScanName(job, f);
            f.seed = Seed(name);
            job.scans.push_back({f, name, {0, 40, 50, 60}});
          }
          job.seed = Seed(Stem(job));
          jobs.push_back(job);
          ++k;
        }
  return jobs;
}

std::vector<Job> BorderSeries() {
  std::vector<Job> jobs;
  for (FormPage kind : {FormPage::BoxScore, FormPage::ShotChart})
    for (Base base : {Base::Formscan, Base::Letter, Base::A4})
      for (bool fromLeft : {true, false})
        for (int gap = 0; gap < int(kGapsMm.size()); ++gap) {
          Job job{.series = Series::Border, .source = {base, false}, .kind = kind, .fromLeft = fromLeft, .gap = gap};
          for (double blur : {0.0, 1.0}) {
            SyntheticScan::Faults f{.blur = blur};
            const std::string name = ScanName(job, f);
            f.seed = Seed(name);
            job.scans.push_back({f, name, {0, 40, 50, 60}});
          }
          jobs.push_back(job);
        }
  return jobs;
}

std::vector<Job> BlankSeries() {
  std::vector<Job> jobs;
  int k = 0;
  for (FormPage kind : {FormPage::BoxScore, FormPage::ShotChart})
    for (const Source& source : kMainSources) {
      if (source.base == Base::Marks) continue;
      for (int grey : {120, 150, 180, 210}) {
        Job job{.series = Series::Blank, .source = source, .kind = kind, .grey = grey, .hand = k++ % 2 == 1};
        // Read only at the thresholds the pen is clearly lighter than.
        std::vector<int> modes;
        for (int percent : {40, 50, 60})
          if (255.0 * percent / 100 < grey - 10) modes.push_back(percent);
        for (double blur : {0.0, 1.0}) {
          SyntheticScan::Faults f{.blur = blur};
          const std::string name = ScanName(job, f);
          f.seed = Seed(name);
          job.scans.push_back({f, name, modes});
        }
        job.seed = Seed(Stem(job));
        jobs.push_back(job);
      }
    }
  return jobs;
}

// Every filter (a list of alternatives) matches the group or the page's name.
bool Selected(const std::vector<QStringList>& filters, const std::string& group, const std::string& name) {
  for (const QStringList& alternatives : filters) {
    bool any = false;
    for (const QString& text : alternatives) {
      const std::string t = text.toStdString();
      any = any || group.find(t) != std::string::npos || name.find(t) != std::string::npos;
    }
    if (!any) return false;
  }
  return true;
}

// The render a job starts from, made once in the main thread.
using RenderKey = std::tuple<int, bool, int, double>;
RenderKey KeyOf(const Job& job) { return {int(job.source.base), job.source.printed, int(job.kind), job.printScale}; }

PrintedForm::Page Render(const RenderKey& key, const PrintedForm& blank, const PrintedForm& filled) {
  const auto [base, printed, kind, scale] = key;
  const PrintedForm& form = printed ? filled : blank;
  const FormPage page = FormPage(kind);
  switch (Base(base)) {
    case Base::Formscan:
      return form.Rendered(page, scale);
    case Base::Marks: {
      const double s = forms::kLetterScale * scale;
      return {SyntheticScan::MarksOnly(page, s, forms::kLetterOffset, forms::kLetterCanvas)
                  .convertToFormat(QImage::Format_Grayscale8),
              s, forms::kLetterOffset};
    }
    case Base::Letter:
      return form.Printed(page, PrintedForm::kLetter, scale);
    case Base::A4:
      break;
  }
  return form.Printed(page, PrintedForm::kA4, scale);
}

// The border series' strokes: in every box, the first stroke at the gap from the chosen border,
// the others 6 units further in; every box-score count box holds 1 to 3, the jerseys are stroked
// likewise, and each shot-chart cell holds a made and a missed shot as well.
Drawn NearBorder(SyntheticScan& scan, const Job& job) {
  Drawn d;
  d.form = job.kind;
  const double gap = kGapsMm[job.gap] * scan.UnitsPerMm();
  auto strokes = [&](int p, int b, int n) { scan.StrokesAt(p, b, scan.OffsetsFromBorder(p, b, job.fromLeft, gap, n)); };
  for (int p = 1; p <= forms::kCells; ++p) {
    const int jersey = kBorderJerseys[p - 1];
    d.jerseys[p - 1] = jersey;
    strokes(p, 1, jersey == 0 ? 10 : jersey / 10);
    strokes(p, 2, jersey == 0 ? 0 : jersey % 10);
    if (job.kind == FormPage::BoxScore) {
      for (int b = 3; b <= 22; ++b) {
        const int n = 1 + (p + b) % 3;
        strokes(p, b, n);
        d.boxes[{p, b}] = n;
      }
    } else {
      for (auto [i, j, made] : {std::tuple(13, 14, true), std::tuple(13, 3, false)}) {
        scan.Shot(p, i, j, made);
        d.zones[{p, i, j}] = made ? 2 : 1;
      }
    }
  }
  return d;
}

struct PageResult {
  std::string name;
  Group group;
  Judgement judgement;
  QString unsaved;  // why --save could not write the page, naming the file
};

struct Options {
  int threads = 1;
  std::vector<QStringList> filters;
  bool list = false;
  QString save;
};

std::vector<PageResult> RunJob(const Job& job, const PrintedForm::Page& render, const Options& options) {
  SyntheticScan scan(render.grey, job.kind, render.scale, render.offset);
  scan.SetPen(job.grey, job.wider == 0 ? 0 : scan.OwnPenWidth() + job.wider);
  const bool penJerseys = !job.source.printed;
  Drawn drawn;
  if (job.series == Series::Border) {
    drawn = NearBorder(scan, job);
  } else if (job.hand) {
    HandPen hand(scan, job.seed);
    drawn = FillIn(hand, job.kind, kJerseys, penJerseys);
  } else {
    drawn = FillIn(scan, job.kind, kJerseys, penJerseys);
  }
  std::vector<PageResult> results;
  for (const Scan& s : job.scans) {
    std::vector<int> modes;
    for (int mode : s.modes)
      if (Selected(options.filters, GroupOf(job, mode).name, s.name + "." + ModeName(mode))) modes.push_back(mode);
    if (modes.empty()) continue;
    const QImage grey = scan.Scanned(s.faults);
    const std::vector<SyntheticScan::Mark> footprints = scan.Footprints(s.faults);
    for (int mode : modes) {
      PageResult r{s.name + "." + ModeName(mode), GroupOf(job, mode), JudgeScan(grey, mode, drawn, footprints), {}};
      if (!options.save.isEmpty() && r.judgement.failed()) {
        const QString file = QDir(options.save).filePath(QString::fromStdString(r.name) + (mode == 0 ? QStringLiteral(".bmp") : QStringLiteral(".tif")));
        QString reason;
        if (!SyntheticScan::Save(mode == 0 ? grey : ReaderImage(grey, mode).convertToFormat(QImage::Format_Grayscale8), file, &reason))
          r.unsaved = QStringLiteral("cannot write %1: %2").arg(file, reason);
      }
      results.push_back(std::move(r));
    }
  }
  return results;
}

std::string Details(const Judgement& j) {
  if (j.error != 0) return "error " + std::to_string(j.error);
  std::string s = "values " + std::to_string(j.values) + " doubtful " + std::to_string(j.doubtful);
  if (j.wrong > 0) s += " wrong " + std::to_string(j.wrong) + " (" + std::to_string(j.wrongDoubtful) + " doubtful)";
  if (!j.firstWrong.empty()) s += " first: " + j.firstWrong;
  if (j.noPenMarks) s += " no-pen-marks";
  if (j.unknowable > 0) s += " lost";
  if (j.told) s += " told";
  return s;
}

struct Tally {
  int pages = 0;
  std::array<int, 7> verdicts{};  // by Judgement::Verdict
  int tooBlurred = 0, tooFaint = 0, noMarks = 0, doubtfulValues = 0;
  int silentInked = 0;  // pages wrong in silence that read some pen mark
  void Add(const Judgement& j) {
    ++pages;
    ++verdicts[size_t(j.verdict())];
    silentInked += j.failed() && !j.noPenMarks ? 1 : 0;
    tooBlurred += j.error == ScannedPage::kTooBlurred ? 1 : 0;
    tooFaint += j.error == ScannedPage::kPenTooFaint ? 1 : 0;
    noMarks += j.noPenMarks ? 1 : 0;
    doubtfulValues += j.error == 0 ? j.doubtful : 0;
  }
};

void PrintRow(const std::string& name, const Tally& t) {
  using V = Judgement::Verdict;
  auto n = [&](V v) { return t.verdicts[size_t(v)]; };
  std::printf("%-34s %6d %6d %6d %8d %6d %6d %7d %8d %6d %6d %6d %8d %8d\n", name.c_str(), t.pages, n(V::Plain),
              n(V::FalseDoubts), n(V::WrongDoubtful), n(V::Told), n(V::Lost), n(V::WrongSilent), t.silentInked,
              t.tooBlurred, t.tooFaint, n(V::Refused) - t.tooBlurred - t.tooFaint, t.noMarks, t.doubtfulValues);
}

void PrintTable(const std::vector<PageResult>& results) {
  // Each group, then each series' groups of one page kind and mode together, then each series.
  std::map<Group, Tally> groups, kinds;
  std::map<std::string, Tally> series;
  for (const PageResult& r : results) {
    groups[r.group].Add(r.judgement);
    const Group& g = r.group;
    kinds[{{std::get<0>(g.order), std::get<1>(g.order), std::get<2>(g.order), 0},
           g.name.substr(0, g.name.rfind('/')) + " (all)"}].Add(r.judgement);
    series[g.name.substr(0, g.name.find('/')) + " (all)"].Add(r.judgement);
  }
  std::printf(
      "plain: read exactly, no value doubtful; doubts: read exactly, values doubtful; w-doubt: values read wrong,\n"
      "each doubtful; told: values read wrong, the reader reporting the page as holding no pen mark; lost: values\n"
      "read wrong and passed as read, each as the marks left on the black-and-white page read would give it (its\n"
      "box or zone lost marks whole: no ink where they lay nor within a pixel); SILENT: a value read wrong and\n"
      "passed as read although the page kept ink of its marks (s-inked: of them, pages that read a pen mark);\n"
      "r1249, r1337, r-oth: refused; no-marks: read as holding no pen mark though marks were drawn; d-values:\n"
      "the doubtful values of the pages read\n");
  std::printf("%-34s %6s %6s %6s %8s %6s %6s %7s %8s %6s %6s %6s %8s %8s\n", "group", "pages", "plain", "doubts",
              "w-doubt", "told", "lost", "SILENT", "s-inked", "r1249", "r1337", "r-oth", "no-marks", "d-values");
  for (const auto& [group, tally] : groups) PrintRow(group.name, tally);
  for (const auto& [group, tally] : kinds) PrintRow(group.name, tally);
  for (const auto& [name, tally] : series) PrintRow(name, tally);
}

}  // namespace

int main(int argc, char** argv) {
  tool_usage::DrawWithoutDisplay();
  FailWritesPastFileSizeLimit();
  QGuiApplication app(argc, argv);
  RegisterFontSubstitutions();
  const QStringList args = app.arguments().mid(1);
  if (tool_usage::HelpAsked(args)) return tool_usage::Help(kUsage);
  Options options;
  options.threads = int(std::max(1u, std::thread::hardware_concurrency()));
  for (int i = 0; i < args.size(); ++i) {
    const QString& option = args[i];
    if (option == QLatin1String("--list")) {
      options.list = true;
      continue;
    }
    const bool takesValue = option == QLatin1String("--threads") || option == QLatin1String("--filter") ||
                            option == QLatin1String("--save");
    if (!takesValue) return tool_usage::Refuse("scanseries", QStringLiteral("unknown option: %1").arg(option), kUsage);
    if (i + 1 >= args.size() || tool_usage::LooksLikeOption(args[i + 1]))
      return tool_usage::Refuse("scanseries", option + QStringLiteral(" needs a value"), kUsage);
    const QString value = args[++i];
    if (option == QLatin1String("--threads")) {
      bool ok = false;
      options.threads = value.toInt(&ok);
      if (!ok || options.threads < 1 || options.threads > 256)
        return tool_usage::Refuse("scanseries", QStringLiteral("bad value for --threads: %1").arg(value), kUsage);
    } else if (option == QLatin1String("--filter")) {
      options.filters.push_back(value.split(u',', Qt::SkipEmptyParts));
    } else {
      options.save = value;
      if (!QDir().mkpath(value))
        return tool_usage::Refuse("scanseries", QStringLiteral("cannot make folder %1").arg(value), kUsage, 1);
    }
  }
  const auto start = std::chrono::steady_clock::now();

  // The jobs with a page the filters select, and the renders they start from.
  std::vector<Job> jobs;
  for (const std::vector<Job>& series : {MainSeries(), BorderSeries(), BlankSeries()})
    for (const Job& job : series) {
      bool any = false;
      for (const Scan& s : job.scans)
        for (int mode : s.modes) any = any || Selected(options.filters, GroupOf(job, mode).name, s.name + "." + ModeName(mode));
      if (any) jobs.push_back(job);
    }
  const PrintedForm blank, filled(kJerseys);
  std::map<RenderKey, PrintedForm::Page> renders;
  for (const Job& job : jobs)
    if (!renders.count(KeyOf(job))) renders[KeyOf(job)] = Render(KeyOf(job), blank, filled);

  std::vector<std::vector<PageResult>> done(jobs.size());
  std::atomic<size_t> next{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < std::min<int>(options.threads, int(jobs.size())); ++t)
    workers.emplace_back([&] {
      for (size_t k; (k = next++) < jobs.size();) done[k] = RunJob(jobs[k], renders.at(KeyOf(jobs[k])), options);
    });
  for (std::thread& w : workers) w.join();

  std::vector<PageResult> results;
  for (std::vector<PageResult>& d : done)
    for (PageResult& r : d) results.push_back(std::move(r));
  if (options.list)
    for (const PageResult& r : results)
      std::printf("%s %s %s\n", r.name.c_str(), VerdictName(r.judgement.verdict()), Details(r.judgement).c_str());
  PrintTable(results);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%zu pages in %.1f s wall time on %d threads\n", results.size(), seconds, options.threads);
  int status = 0;
  for (const PageResult& r : results)
    if (!r.unsaved.isEmpty()) {
      tool_usage::Print(stderr, QStringLiteral("scanseries: ") + r.unsaved + u'\n');
      status = 1;
    }
  return status;
}
