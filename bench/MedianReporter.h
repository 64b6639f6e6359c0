#pragma once
// What the benchmark programs share: run every registered benchmark, printing as usual, and keep the
// median of each ("<name>" or "<name>/<argument>", in the benchmark's own time unit) for the summary
// lines that put them side by side. The medians are of CPU time: every benchmark here runs on one thread,
// so on an idle machine it equals the wall time, and on a shared one it leaves out the time other
// programs held the core.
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
            medians[run.run_name.function_name + (args.empty() ? "" : "/" + args)] = run.GetAdjustedCPUTime();
        }
    }
    std::map<std::string, double> medians;
};

// Repetitions of different benchmarks are interleaved at random, so a burst of load on a shared machine
// falls on all of them alike instead of on whichever ran then (a flag given on the command line wins).
inline std::map<std::string, double> runAndCollectMedians(int& argc, char** argv)
{
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + (argc > 0 ? 1 : 0), interleave);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.medians;
}

// The summary lines: each median (CPU time, in the benchmark's unit), then the ratios asked for.
inline void printMedians(const std::map<std::string, double>& medians)
{
    for (const auto& [name, time] : medians)
        std::printf("median %-24s %10.1f (CPU)\n", name.c_str(), time);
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
