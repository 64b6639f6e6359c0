#pragma once
// What the benchmark programs share: run every registered benchmark, printing as usual, and keep the
// median of each ("<name>" or "<name>/<argument>", in the benchmark's own time unit) for the summary
// lines that put them side by side.
#include <benchmark/benchmark.h>
#include <cstdio>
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

// The summary lines: each median (times in microseconds), then the ratios asked for.
inline void printMedians(const std::map<std::string, double>& medians)
{
    for (const auto& [name, time] : medians)
        std::printf("median %-24s %10.1f us\n", name.c_str(), time);
}

// "a / b" when both were measured (a filter may have left one out).
inline void printRatio(const std::map<std::string, double>& medians, const std::string& a, const std::string& b)
{
    const auto x = medians.find(a);
    const auto y = medians.find(b);
    if (x != medians.end() && y != medians.end() && y->second > 0)
        std::printf("ratio %-24s / %-24s = %.2f\n", a.c_str(), b.c_str(), x->second / y->second);
}

} // namespace velmora::bench
