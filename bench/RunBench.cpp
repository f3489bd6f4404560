// Runs the start-up and drawing measurements side by side, offscreen and on an
// X display when one is given, and prints one table with the targets.
//
//   figuras_bench [--runs N] [--display :N]
//
// Start-up is measured from just before the fork to the child's own report of
// its first paint (both on the steady clock), peak memory from the child's
// resource usage. This program stays small and without Qt, so its own size
// never counts as a child's peak.

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// The environment this process inherited, a null-terminated array of NAME=value strings.
extern char** environ;

namespace {

// What Run() brings back from one child. ok starts false and is set only after the child has been
// waited for.
struct Finished {
    std::string output;
    std::int64_t startNs = 0;
    long peakKib = 0;
    bool ok = false;
};

// On Linux the steady clock has the same origin in every process, so a time taken here can be
// subtracted from one that a child prints.
std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "figuras_bench: %s\n", message.c_str());
    std::exit(1);
}

// The environment with the given variables replaced.
std::vector<std::string> Environment(const std::map<std::string, std::string>& overrides) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // The name is the part before the first '='. Leaving out the inherited entry keeps a
        // replaced name from appearing twice, when the child might find the old value first.
        if (!overrides.contains(text.substr(0, text.find('=')))) {
            result.push_back(text);
        }
    }
    for (const auto& [name, value] : overrides) {
        result.push_back(name + "=" + value);
    }
    return result;
}

// Runs a program to its end, its standard output and error read together; one
// that takes longer than a minute is killed.
Finished Run(const std::filesystem::path& program, const std::vector<std::string>& environment) {
    // execve wants an array of mutable character pointers ended by a null. The pointers lead into
    // the strings of environment, which must stay unchanged until the fork.
    std::vector<char*> envp;
    for (const auto& entry : environment) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    const std::string path = program.string();
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        Fail("no pipe");
    }
    Finished finished;
    // Taken before the fork, so that creating the process and loading the program count towards
    // its start-up.
    finished.startNs = NowNs();
    const pid_t child = fork();
    if (child < 0) {
        Fail("no fork");
    }
    if (child == 0) {
        // Both streams share one pipe, so a child's error message ends up in output and can be
        // shown if it fails.
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execve(argv[0], argv, envp.data());
        // Reached only when execve fails. _exit does not flush the stdio buffers copied from the
        // parent, and the status 127 leaves ok false.
        _exit(127);
    }
    // While the parent held this write end open, read would never report the end of the output,
    // and each run would last until its deadline.
    close(pipeEnds[1]);
    // Sixty seconds in nanoseconds, counted from the start and not from the last output, so a
    // child that keeps writing is stopped too.
    const std::int64_t deadline = finished.startNs + 60'000'000'000;
    pollfd readable{pipeEnds[0], POLLIN, 0};
    char buffer[4096];
    bool killed = false;
    for (;;) {
        // Rounded down to whole milliseconds, so 0.9 ms left counts as expired. The test for this
        // comes before poll, which would take a negative timeout as no limit.
        const auto leftMs = static_cast<int>((deadline - NowNs()) / 1'000'000);
        if (leftMs <= 0 || poll(&readable, 1, leftMs) == 0) {
            kill(child, SIGKILL);
            killed = true;
            break;
        }
        const ssize_t count = read(pipeEnds[0], buffer, sizeof buffer);
        // Zero means that no process holds the write end any more, normally because the child has
        // ended. A read error ends the loop as well.
        if (count <= 0) {
            break;
        }
        finished.output.append(buffer, static_cast<std::size_t>(count));
    }
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    // Reaps the child, killed or not, and gives the resource usage of this child alone. getrusage
    // with RUSAGE_CHILDREN would give the largest peak of all children so far.
    wait4(child, &status, 0, &usage);
    finished.peakKib = usage.ru_maxrss;
    // killed is tested too, because a child may exit normally just before the signal reaches it.
    finished.ok = !killed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return finished;
}

// The number after "KEY" on the line starting with it.
std::optional<std::int64_t> Value(const std::string& output, const std::string& key) {
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        // The added space keeps a key from matching a longer one: "rss 1000" does not match the
        // line "rss 10000 5120".
        if (line.starts_with(key + " ")) {
            return std::stoll(line.substr(key.size() + 1));
        }
    }
    return std::nullopt;
}

// Sorts its own copy. An even count gives the mean of the middle two, so 1, 2, 4 and 9 give 3.
// values must not be empty, which main ensures by keeping runs at 1 or more.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Startup {
    double ms = 0;
    double peakMib = 0;
};

// One column of the table: MeasureStartup fills the four Startup fields, MeasureDraws the map.
struct Platform {
    std::string name;
    Startup bare;
    Startup bareText;
    Startup bareControls;
    Startup figuras;
    std::map<std::string, double> draws; // "rss 1000" in MiB, "draw 30x40" in microseconds
};

// A failed child ends the whole benchmark and shows its output, so no median includes a run that
// crashed or timed out.
Finished RunChecked(const std::filesystem::path& program,
                    const std::vector<std::string>& environment) {
    Finished finished = Run(program, environment);
    if (!finished.ok) {
        Fail(program.filename().string() + " failed:\n" + finished.output);
    }
    return finished;
}

// Alternates the two programs run by run, so that whatever else the machine
// does falls on both alike; the first run of each only warms the caches.
void MeasureStartup(Platform& platform, const std::filesystem::path& folder,
                    const std::vector<std::string>& environment, int runs) {
    // Ties each program to the field its medians go to, so one loop can serve them all.
    struct Samples {
        std::filesystem::path program;
        Startup* result;
        std::vector<double> ms;
        std::vector<double> peakMib;
    };
    Samples samples[] = {{folder / "bare_window", &platform.bare, {}, {}},
                         {folder / "bare_window_text", &platform.bareText, {}, {}},
                         {folder / "bare_controls", &platform.bareControls, {}, {}},
                         {folder / "figuras_first_paint", &platform.figuras, {}, {}}};
    // Run -1 is the warm-up whose figures are dropped: with runs at 21, each program starts 22
    // times and gives 21 samples.
    for (int run = -1; run < runs; ++run) {
        for (auto& program : samples) {
            const Finished finished = RunChecked(program.program, environment);
            const auto paintedNs = Value(finished.output, "first-paint");
            if (!paintedNs) {
                Fail(program.program.filename().string() + " reported no first paint:\n" +
                     finished.output);
            }
            if (run >= 0) {
                // A start at 5,000,000,000 ns and a paint at 5,082,500,000 ns give 82.5 ms.
                program.ms.push_back(static_cast<double>(*paintedNs - finished.startNs) / 1e6);
                program.peakMib.push_back(static_cast<double>(finished.peakKib) / 1024);
            }
        }
    }
    for (auto& program : samples) {
        *program.result = {Median(program.ms), Median(program.peakMib)};
    }
}

// A single run is enough here, since draw_bench repeats the drawing itself and prints medians.
// Run()'s one-minute limit covers all of it.
void MeasureDraws(Platform& platform, const std::filesystem::path& folder,
                  const std::vector<std::string>& environment) {
    const Finished finished = RunChecked(folder / "draw_bench", environment);
    // These keys must match both what draw_bench prints and what PrintTable looks up, where at()
    // throws on a key that is absent.
    for (const char* key : {"rss 0", "rss 1000", "rss 10000", "rss 100000"}) {
        const auto kib = Value(finished.output, key);
        if (!kib) {
            Fail(std::string("draw_bench reported no ") + key + ":\n" + finished.output);
        }
        platform.draws[key] = static_cast<double>(*kib) / 1024;
    }
    for (const char* key : {"draw 30x40", "draw 65535x65535"}) {
        const auto ns = Value(finished.output, key);
        if (!ns) {
            Fail(std::string("draw_bench reported no ") + key + ":\n" + finished.output);
        }
        // Nanoseconds to microseconds: 81,250 is stored as 81.25.
        platform.draws[key] = static_cast<double>(*ns) / 1e3;
    }
}

// Against the bare window with one label: no program with text starts for less.
constexpr double kTimeTarget = 1.05;
constexpr double kMemoryTarget = 1.05;
// Limit for the slower of the two sizes over the faster.
constexpr double kDrawSizesTarget = 1.5;
// In microseconds, as the draw times are stored. The comparison is strict, so exactly 1000 misses
// the target.
constexpr double kDrawLimitUs = 1000;
// Under a byte per draw from the 1,000th to the 100,000th.
constexpr double kGrowthLimitMib = 64.0 / 1024;

std::string Verdict(bool met) {
    return met ? "met" : "MISSED";
}

// One row: a label, then one cell per platform.
template <typename Cell>
void Row(const std::vector<Platform>& platforms, const char* label, Cell cell) {
    // The indent of 4 and the width of 42 add up to the 46 blanks that open the heading line in
    // PrintTable; the 18 for a cell must match there too.
    std::printf("    %-42s", label);
    for (const auto& platform : platforms) {
        std::printf(" %18s", cell(platform).c_str());
    }
    std::printf("\n");
}

// format must hold exactly one conversion, for a double. Text beyond 63 characters is cut off.
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Ratio(double ratio, double target) {
    // The verdict goes by the unrounded ratio, so 1.054 against a target of 1.05 prints "1.05x
    // MISSED".
    return Format("%.2fx ", ratio) + Verdict(ratio <= target);
}

void PrintTable(const std::vector<Platform>& platforms, int runs) {
    std::printf("%-46s", "");
    for (const auto& platform : platforms) {
        std::printf(" %18s", platform.name.c_str());
    }
    std::printf("\n(a) start-up, median of %d runs each\n", runs);
    // value points to a member of Startup, so the same rows can print first the times and then the
    // memory.
    struct Measure {
        const char* title;
        double Startup::*value;
        const char* unit;
        double target;
    };
    for (const auto& measure :
         {Measure{"process start to first paint", &Startup::ms, "ms", kTimeTarget},
          Measure{"peak memory (max RSS)", &Startup::peakMib, "MiB", kMemoryTarget}}) {
        std::printf("  %s\n", measure.title);
        const auto value = [&](const Startup& startup) { return startup.*measure.value; };
        // Gives "%.1f ms" or "%.1f MiB". The lambdas below hold this string by reference, which
        // works because Row calls them before it returns.
        const std::string unit = std::string("%.1f ") + measure.unit;
        Row(platforms, "bare Qt window",
            [&](const Platform& p) { return Format(unit.c_str(), value(p.bare)); });
        Row(platforms, "bare Qt window with one label",
            [&](const Platform& p) { return Format(unit.c_str(), value(p.bareText)); });
        Row(platforms, "bare Qt window with the program's controls",
            [&](const Platform& p) { return Format(unit.c_str(), value(p.bareControls)); });
        Row(platforms, "figuras",
            [&](const Platform& p) { return Format(unit.c_str(), value(p.figuras)); });
        Row(platforms, "figuras / bare", [&](const Platform& p) {
            return Format("%.2fx", value(p.figuras) / value(p.bare));
        });
        const std::string target =
            Format("figuras / bare with one label (target <= %.2fx)", measure.target);
        // Of the three ratios only this one is judged against a target; the other two are printed
        // for comparison.
        Row(platforms, target.c_str(), [&](const Platform& p) {
            return Ratio(value(p.figuras) / value(p.bareText), measure.target);
        });
        Row(platforms, "figuras / bare with the program's controls", [&](const Platform& p) {
            return Format("%.2fx", value(p.figuras) / value(p.bareControls));
        });
    }

    std::printf("(b) one \"&Desenhar\", press to repainted picture, median of 1000\n");
    Row(platforms, "30 x 40 (target < 1 ms)", [](const Platform& p) {
        // at() and not [], which cannot be used on a const map.
        const double us = p.draws.at("draw 30x40");
        return Format("%.1f us ", us) + Verdict(us < kDrawLimitUs);
    });
    Row(platforms, "65535 x 65535 (target < 1 ms)", [](const Platform& p) {
        const double us = p.draws.at("draw 65535x65535");
        return Format("%.1f us ", us) + Verdict(us < kDrawLimitUs);
    });
    Row(platforms, "larger / smaller (target <= 1.50x)", [](const Platform& p) {
        const double a = p.draws.at("draw 30x40");
        const double b = p.draws.at("draw 65535x65535");
        // Dividing the larger by the smaller gives at least 1 whichever size was slower: 80 and
        // 100 us give 1.25x either way.
        return Ratio(std::max(a, b) / std::min(a, b), kDrawSizesTarget);
    });

    std::printf("(c) resident memory while drawing (RSS)\n");
    Row(platforms, "before the first draw",
        [](const Platform& p) { return Format("%.2f MiB", p.draws.at("rss 0")); });
    Row(platforms, "after 1,000 draws",
        [](const Platform& p) { return Format("%.2f MiB", p.draws.at("rss 1000")); });
    Row(platforms, "after 10,000 draws",
        [](const Platform& p) { return Format("%.2f MiB", p.draws.at("rss 10000")); });
    Row(platforms, "after 100,000 draws",
        [](const Platform& p) { return Format("%.2f MiB", p.draws.at("rss 100000")); });
    Row(platforms, "growth 1,000 -> 100,000 (target < 64 KiB)", [](const Platform& p) {
        // Memory taken once during the first 1,000 draws is left out. The limit of 64 KiB over the
        // 99,000 draws between is about 0.66 bytes a draw. A decrease prints with a minus sign and
        // meets the target.
        const double grown = p.draws.at("rss 100000") - p.draws.at("rss 1000");
        return Format("%+.0f KiB ", grown * 1024) + Verdict(grown < kGrowthLimitMib);
    });
}

} // namespace

int main(int argc, char** argv) {
    int runs = 21;
    std::string display;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // An option that comes last without its value matches neither branch and ends in the usage
        // message.
        if (option == "--runs" && i + 1 < argc) {
            // atoi gives 0 for text that is not a number, and max raises that to 1, so Median has
            // at least one sample.
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (option == "--display" && i + 1 < argc) {
            display = argv[++i];
        } else {
            std::fprintf(stderr, "usage: figuras_bench [--runs N] [--display :N]\n");
            return 2;
        }
    }
    // The measured programs are looked for beside this executable, so the working directory does
    // not matter.
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path();

    // Setting the platform here overrides a QT_QPA_PLATFORM from the caller's shell.
    std::vector<std::pair<std::string, std::vector<std::string>>> environments = {
        {"offscreen", Environment({{"QT_QPA_PLATFORM", "offscreen"}})}};
    if (!display.empty()) {
        environments.push_back(
            {"Xvfb " + display, Environment({{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", display}})});
    }
    std::vector<Platform> platforms;
    for (const auto& [name, environment] : environments) {
        // Progress goes to standard error, which leaves the table alone on standard output.
        std::fprintf(stderr, "figuras_bench: measuring %s ...\n", name.c_str());
        // This reference holds only until the next emplace_back, which may move the elements; both
        // measurements are done by then.
        Platform& platform = platforms.emplace_back();
        platform.name = name;
        MeasureStartup(platform, folder, environment, runs);
        MeasureDraws(platform, folder, environment);
    }
    // Each row spans all platforms, so printing has to wait until the last one is measured.
    PrintTable(platforms, runs);
    return 0;
}
