// The performance budget of both programs, measured, never asserted:
//   start to first window shown  under 0.3 s    (each program started afresh, offscreen)
//   GENERATE in the model        under 1 ms     (Google Benchmark)
//   peak memory at rest          under 100 MB   (ru_maxrss once the first window is painted)
// Run without arguments for the whole report. "--startup palvera|tendrik" is the
// child mode the report starts itself in, so each start is a fresh process; so are
// "--empty-window", "--switch-times <program>" and "--switch-memory <program> <count>"
// (window_figures.h): start against an empty Qt window, screen switches to first
// paint, resident memory over many switches. "--windows" reports the starts and the
// switches alone.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "allindia/tendrik.h"
#include "district/palvera.h"
#include "forms/recording_ports.h"
#include "qtui/session.h"
#include "window_figures.h"

namespace {

// As close to the process's start as the program itself can see.
const auto kMainClockStart = std::chrono::steady_clock::now();

struct Edition {
    std::string name;
    std::function<void(forms::Program&)> registerScreens;
    std::string startScreen;
    std::vector<std::string> cardScreens;  // screens whose card GENERATE is timed, first found wins
};

const std::vector<Edition>& editions() {
    static const std::vector<Edition> all = {
        {"palvera", district::registerPalvera, district::palveraStartScreen, {"Form7"}},
        {"tendrik", allindia::registerTendrik, allindia::tendrikStartScreen, {"Form3"}},
    };
    return all;
}

// The pair of screens whose switches weigh most on the front end.
bench::WindowedProgram windowed(const Edition& e) {
    // Tendrik: the state map and the main state screen; Palvera: the district
    // menu and Dhenkanal, the cascade with the most lists and maps.
    const std::pair<std::string, std::string> pair{"Form1", e.name == "tendrik" ? "Form3" : "Form11"};
    return {e.name, e.registerScreens, e.startScreen, pair};
}

const Edition* findEdition(const std::string& name) {
    for (const Edition& e : editions())
        if (e.name == name) return &e;
    return nullptr;
}

// Seconds since the kernel started this process (clock-tick resolution).
double secondsSinceProcessStart() {
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    // Field 22 is starttime; the fields after ')' begin at field 3.
    for (int n = 3; n <= 22 && fields >> field; ++n) {}
    double startTicks = std::stod(field);
    std::ifstream uptimeFile("/proc/uptime");
    double uptime = 0;
    uptimeFile >> uptime;
    return uptime - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Child mode: start the program as its main() does and stop at its first painted window.
int startupChild(const Edition& edition, int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    qtui::Session session(edition.registerScreens);
    if (!session.program().knows(edition.startScreen)) {
        std::printf("missing\n");
        return 0;
    }
    bool painted = false;
    QObject::connect(&session.frontEnd(), &qtui::FrontEnd::windowPainted, [&](qtui::ScreenWindow*) {
        if (painted) return;
        painted = true;
        // Measured once the whole window (its controls too) has been painted and flushed.
        QTimer::singleShot(0, [] {
            double sinceMain =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - kMainClockStart).count();
            std::printf("started %.4f %.4f %ld\n", sinceMain, secondsSinceProcessStart(), peakKilobytes());
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    });
    QTimer::singleShot(20000, [] { QCoreApplication::exit(2); });
    session.program().start(edition.startScreen);
    int code = QApplication::exec();
    if (!painted) std::printf("unpainted\n");
    return code == 2 ? 1 : 0;
}

// The benchmark program's own file, so the children run the same build.
std::string selfPath() {
    char path[4096] = {};
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string("shc_bench");
}

struct Startup {
    bool measured = false;
    std::string note;
    double sinceMain = 0, sinceProcess = 0;
    long peakKb = 0;
};

// Starts the child several times and keeps the median start.
Startup measureStartup(const std::string& name) {
    std::vector<Startup> runs;
    std::string note;
    for (int run = 0; run < 5; ++run) {
        // Built up one string at a time: GCC 12 at -O3 warns (-Wrestrict) on "literal" + std::string.
        std::string command = "'";
        command += selfPath();
        command += "' --startup ";
        command += name;
        command += " 2>/dev/null";
        FILE* child = popen(command.c_str(), "r");
        if (!child) return {false, "could not start the child process"};
        char line[256] = {};
        std::string out;
        while (std::fgets(line, sizeof line, child)) out += line;
        pclose(child);
        Startup s;
        if (std::sscanf(out.c_str(), "started %lf %lf %ld", &s.sinceMain, &s.sinceProcess, &s.peakKb) == 3) {
            s.measured = true;
            runs.push_back(s);
        } else {
            note = out.find("missing") != std::string::npos ? "its start screen is not registered yet"
                                                            : "no window was painted";
            break;
        }
    }
    if (runs.empty()) return {false, note};
    std::sort(runs.begin(), runs.end(), [](const Startup& a, const Startup& b) { return a.sinceProcess < b.sinceProcess; });
    return runs[runs.size() / 2];
}

// Typical measured values of a sample, typed into the card fields before each GENERATE.
const std::pair<int, const char*> kSampleValues[] = {{18, "6.5"}, {19, "0.3"}, {20, "0.45"}, {22, "20"},
                                                     {23, "250"}, {24, "12"},  {25, "0.5"},  {26, "0.4"},
                                                     {27, "5"},   {28, "3"},   {29, "0.3"}};

// One click of a screen in the model, timed as the iteration's time.
void timeClick(benchmark::State& state, forms::Screen& screen, const char* id) {
    auto begin = std::chrono::steady_clock::now();
    screen.click(id);
    auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
}

// A message box means the timed click stopped short of its work: say so on the line.
void noteMessages(benchmark::State& state, const forms::RecordingMessages& messages) {
    if (!messages.shown.empty()) state.SetLabel("a message box was shown: " + messages.shown.back().title);
}

// Tendrik in the model with one of its screens open.
struct TendrikModel {
    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program{messages, printer};

    forms::Screen& open(const char* screenId) {
        allindia::registerTendrik(program);
        program.switchTo(screenId);
        return *program.current();
    }
};

void generateCard(benchmark::State& state, const Edition* edition) {
    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program(messages, printer);
    edition->registerScreens(program);
    std::string screenId;
    for (const std::string& id : edition->cardScreens) {
        if (!program.knows(id)) continue;
        program.switchTo(id);
        if (program.current() && program.current()->has("Command19")) {
            screenId = id;
            break;
        }
    }
    if (screenId.empty()) {
        state.SkipWithError("no card screen with GENERATE is registered yet");
        for (auto _ : state) {}
        return;
    }
    for (auto _ : state) {
        // A fresh screen each time, outside the timing: the card's BACK would switch screens.
        program.switchTo(screenId);
        forms::Screen& screen = *program.current();
        for (auto [index, text] : kSampleValues) screen.type(forms::controlId("Text5", index), text);
        timeClick(state, screen, "Command19");
    }
    noteMessages(state, messages);
}

// "ESTIMATE" on the main state screen, from a requirement written as a
// requirement step leaves it, with a mixed product, a liming and an alkali row.
void estimateProducts(benchmark::State& state) {
    TendrikModel model;
    forms::Screen& screen = model.open("Form3");
    screen.show("Picture1(3)");
    const std::pair<const char*, const char*> cells[] = {
        {"Label5(0)", "100"},    {"Label5(1)", "60"},        {"Label5(2)", "40"},   {"Combo1(9)", "Urea"},
        {"Combo1(8)", "Single SP"}, {"Combo1(7)", "MOP"},    {"Combo1(6)", "DAP"},  {"Combo1(10)", "Dolomite"},
        {"Combo1(11)", "Gypsum"}, {"Text3(5)", "5.2"},       {"Text3(1)", "30"},    {"Text3(3)", "45"},
    };
    for (auto [id, text] : cells) screen.setText(id, text);
    for (auto _ : state) {
        timeClick(state, screen, "Command9");
    }
    noteMessages(state, model.messages);
}

// "ALL" on the main state screen: a rice crop with its soil type and variety,
// farmyard manure credited, every step of the requirement procedure run.
void requirementClick(benchmark::State& state) {
    TendrikModel model;
    forms::Screen& screen = model.open("Form3");
    const std::pair<const char*, const char*> choices[] = {
        {"Combo3(0)", "Guntur"}, {"Combo3(2)", "Rice(40-80 q/ha)"}, {"Combo3(4)", "Vertisol (Black)"},
        {"Combo3(5)", "Mahsuri (55 q/ha)"}, {"Text4", "55"}, {"Combo1(12)", "FYM"}, {"Text1(4)", "5"},
    };
    for (auto [id, text] : choices) screen.setText(id, text);
    for (auto _ : state) {
        // The click opens the requirement panel in place of the chain; the chain is put back outside the timing.
        for (const char* id : {"Picture3(1)", "Picture3(0)", "COMMAND15"}) screen.show(id);
        timeClick(state, screen, "COMMAND15");
    }
    if (screen.text("Label5(0)").empty()) state.SetLabel("no final requirement was written");
    noteMessages(state, model.messages);
}

// The assessment's two heaviest clicks: "SOIL PHYSICAL HEALTH" on the main
// state screen (pictures) and "DETERMINE SOIL HEALTH" on the Maharashtra screen
// (ratings, captions and the chain). The BACK that offers the step again runs
// outside the timing.
void assessmentClick(benchmark::State& state, const char* screenId, const char* step, const char* back) {
    TendrikModel model;
    forms::Screen& screen = model.open(screenId);
    if (std::string(step) == "Command5") {
        for (const char* open : {"Command1", "Command37", "Command38", "Command6"}) screen.click(open);
    }
    for (auto _ : state) {
        timeClick(state, screen, step);
        if (*back) screen.click(back);
    }
    noteMessages(state, model.messages);
}

// Keeps the adjusted real time of every benchmark for the budget table.
class BudgetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                notes[run.run_name.function_name] = run.error_message;
            } else if (run.run_type == Run::RT_Iteration) {
                microseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }
    std::map<std::string, double> microseconds;
    std::map<std::string, std::string> notes;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--startup") {
        const Edition* edition = findEdition(argv[2]);
        return edition ? startupChild(*edition, argc, argv) : 2;
    }
    if (argc == 4 && std::string(argv[1]) == "--switch-memory") {
        const Edition* edition = findEdition(argv[2]);
        return edition ? bench::switchMemoryChild(windowed(*edition), std::atoi(argv[3]), argc, argv) : 2;
    }
    if (argc == 3 && std::string(argv[1]) == "--switch-times") {
        const Edition* edition = findEdition(argv[2]);
        return edition ? bench::switchTimesChild(windowed(*edition), argc, argv) : 2;
    }
    if (argc == 2 && std::string(argv[1]) == "--empty-window") return bench::emptyWindowChild(argc, argv, false);
    if (argc == 2 && std::string(argv[1]) == "--words-window") return bench::emptyWindowChild(argc, argv, true);
    if (argc == 2 && std::string(argv[1]) == "--windows") {
        // The starts and screen switches alone, in a minute: for work on the front end's speed.
        std::vector<bench::WindowedProgram> programs;
        for (const Edition& e : editions()) programs.push_back(windowed(e));
        bench::reportWindowFigures(programs, selfPath(), false);
        return 0;
    }

    for (const Edition& e : editions()) {
        benchmark::RegisterBenchmark(("generate/" + e.name).c_str(), generateCard, &e)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("estimate/tendrik", estimateProducts)->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("requirement/tendrik", requirementClick)->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("physical/tendrik", assessmentClick, "Form3", "Command1", "Command3")
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("soil-health/tendrik", assessmentClick, "Form4", "Command5", "")
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-9s %-32s %12s %10s\n", "program", "measure", "value", "budget");
    for (const Edition& e : editions()) {
        Startup s = measureStartup(e.name);
        if (s.measured) {
            std::printf("%-9s %-32s %10.3f s %8s\n", e.name.c_str(), "start to first window (process)", s.sinceProcess,
                        "0.3 s");
            std::printf("%-9s %-32s %10.3f s %8s\n", e.name.c_str(), "start to first window (main)", s.sinceMain,
                        "0.3 s");
            std::printf("%-9s %-32s %9.1f MB %8s\n", e.name.c_str(), "peak memory at first window", s.peakKb / 1024.0,
                        "100 MB");
        } else {
            std::printf("%-9s %-32s %12s  (%s)\n", e.name.c_str(), "start to first window", "skipped", s.note.c_str());
        }
        std::string name = "generate/" + e.name;
        auto found = reporter.microseconds.find(name);
        if (found != reporter.microseconds.end()) {
            std::printf("%-9s %-32s %9.1f us %8s\n", e.name.c_str(), "GENERATE in the model", found->second, "1 ms");
        } else {
            std::string note = reporter.notes.count(name) ? reporter.notes[name] : "not run";
            std::printf("%-9s %-32s %12s  (%s)\n", e.name.c_str(), "GENERATE in the model", "skipped", note.c_str());
        }
    }
    auto estimate = reporter.microseconds.find("estimate/tendrik");
    if (estimate != reporter.microseconds.end())
        std::printf("%-9s %-32s %9.1f us %8s\n", "tendrik", "ESTIMATE in the model", estimate->second, "1 ms");
    auto requirement = reporter.microseconds.find("requirement/tendrik");
    if (requirement != reporter.microseconds.end())
        std::printf("%-9s %-32s %9.1f us %8s\n", "tendrik", "requirement ALL in the model", requirement->second, "1 ms");
    for (auto [name, measure] : {std::pair{"physical/tendrik", "SOIL PHYSICAL HEALTH (Form3)"},
                                 std::pair{"soil-health/tendrik", "DETERMINE SOIL HEALTH (Form4)"}}) {
        auto found = reporter.microseconds.find(name);
        if (found != reporter.microseconds.end())
            std::printf("%-9s %-32s %9.1f us %8s\n", "tendrik", measure, found->second, "1 ms");
    }
    std::vector<bench::WindowedProgram> windowedPrograms;
    for (const Edition& e : editions()) windowedPrograms.push_back(windowed(e));
    bench::reportWindowFigures(windowedPrograms, selfPath());
    return 0;
}
