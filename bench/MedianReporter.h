#pragma once
// What the benchmark programs share: run every registered benchmark, printing as usual, and keep the
// median of each ("<name>" or "<name>/<argument>", in the benchmark's own time unit) for the summary
// lines that put them side by side.
#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

namespace velmora::bench {

class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name != "median")
                continue;
            const std::string& args = run.run_name.args;
            medians[run.run_name.function_name + (args.empty() ? "" : "/" + args)] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> medians;
};

inline std::map<std::string, double> runAndCollectMedians(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.medians;
}

} // namespace velmora::bench
