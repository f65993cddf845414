#pragma once

// The benchmarks' main: runs those the command line selects, shown as the library shows them
// (--benchmark_format), and ends with status 1 when any of them reported an error
// (state.SkipWithError: what it measured did not do what it should), so that a benchmark that
// fails makes the run fail.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace bench {

// The library's display reporter, noting whether a run ended in an error.
class ErrorNotingReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override { return shown_->ReportContext(context); }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) failed_ = failed_ || run.error_occurred;
    shown_->ReportRuns(runs);
  }
  void Finalize() override { shown_->Finalize(); }
  bool failed() const { return failed_; }

 private:
  std::unique_ptr<benchmark::BenchmarkReporter> shown_{benchmark::CreateDefaultDisplayReporter()};
  bool failed_ = false;
};

// The process's exit status: 0 when every benchmark run ended without an error; 1 when one did
// or the command line holds an argument the library does not know.
inline int RunBenchmarks(int* argc, char** argv) {
  benchmark::Initialize(argc, argv);
  if (benchmark::ReportUnrecognizedArguments(*argc, argv)) return 1;
  ErrorNotingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.failed() ? 1 : 0;
}

}  // namespace bench
