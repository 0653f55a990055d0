/*
 * Times and weighs the Qt front end by running it in separate processes. reportWindowFigures, in
 * the parent, starts the benchmark program again through a shell with a mode flag; the child
 * functions do the work there and print plain lines that the parent reads back. The first word of
 * a line (started, switch, resident) and the order of its numbers are the contract between the two
 * sides, so both must change together.
 */
#include "window_figures.h"

#include <QApplication>
#include <QLabel>
#include <QPixmapCache>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace bench {

namespace {

// For "VmRSS:   51200 kB" the text after the six-character label gives 51200, as stol skips the
// leading blanks and stops at the unit. Gives -1 when the line is absent.
long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Must run before the QApplication is constructed, since Qt chooses its platform plugin then. A
// platform already set in the environment is kept.
void offscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Lets the windows of the last switch paint and the unloaded ones go.
void settle() {
    // processEvents does not deliver deferred deletions by itself outside a running event loop, so
    // they are sent explicitly, and once more for windows released while the events ran.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Takes a copy because sorting reorders it: 7 values give the one at index 3, 20 values the mean
// of indexes 9 and 10. No values give 0, which reportWindowFigures tests for before dividing.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Seconds from starting the command to its first line of output: the start
// as a person sees it, loading of the libraries included.
double timeToFirstLine(const std::string& command, std::string& line) {
    const auto begin = std::chrono::steady_clock::now();
    FILE* child = popen((command + " 2>/dev/null").c_str(), "r");
    if (!child) return -1;
    char text[512] = {};
    const bool read = std::fgets(text, sizeof text, child) != nullptr;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    line = read ? text : "";
    // Reading to the end lets the child finish writing before the pipe closes; pclose then waits
    // for its exit, so successive starts do not overlap.
    while (std::fgets(text, sizeof text, child)) {}
    pclose(child);
    return read ? seconds : -1;
}

std::string run(const std::string& command) {
    std::string out;
    if (FILE* child = popen((command + " 2>/dev/null").c_str(), "r")) {
        char line[512] = {};
        while (std::fgets(line, sizeof line, child)) out += line;
        pclose(child);
    }
    return out;
}

// A window with nothing in it, telling when it has been painted.
class EmptyWindow : public QWidget {
public:
    bool painted = false;

protected:
    void paintEvent(QPaintEvent*) override {
        if (painted) return;
        painted = true;
        // A zero timer fires only once control is back in the event loop, so the paint in progress
        // is finished before the start is reported.
        QTimer::singleShot(0, [] {
            std::printf("started\n");
            // Output to a pipe is buffered; without the flush the parent would see the line only
            // at exit and time the shutdown as well.
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }
};

}  // namespace

int switchMemoryChild(const WindowedProgram& p, int switches, int argc, char** argv) {
    offscreen();
    QApplication application(argc, argv);
    qtui::Session session(p.registerScreens);
    forms::Program& program = session.program();
    if (!program.knows(p.heaviestPair.first) || !program.knows(p.heaviestPair.second)) {
        std::printf("missing\n");
        return 0;
    }
    program.start(p.heaviestPair.first);
    settle();
    long afterThousand = 0;
    for (int i = 1; i <= switches; ++i) {
        // Odd steps open the second screen and even ones the first, so each step changes screen.
        // With 10,000 switches both readings, at 1,000 and at the end, are taken on the first
        // screen and can be compared.
        program.switchTo(i % 2 ? p.heaviestPair.second : p.heaviestPair.first);
        settle();
        if (i == 1000) afterThousand = residentKilobytes();
    }
    std::printf("resident %ld %ld\n", afterThousand, residentKilobytes());
    return 0;
}

int switchTimesChild(const WindowedProgram& p, int argc, char** argv) {
    offscreen();
    QApplication application(argc, argv);
    qtui::Session session(p.registerScreens);
    forms::Program& program = session.program();
    bool painted = false;
    QObject::connect(&session.frontEnd(), &qtui::FrontEnd::windowPainted, [&](qtui::ScreenWindow*) { painted = true; });
    program.start(p.startScreen);
    settle();
    for (const std::string& id : program.screenIds()) {
        std::vector<double> times;
        for (int repeat = 0; repeat < 7; ++repeat) {
            program.switchTo(id == p.startScreen ? p.heaviestPair.first : p.startScreen);
            settle();
            // Cleared only after settling, or a late paint of the screen being left could end the
            // timing at once.
            painted = false;
            const auto begin = std::chrono::steady_clock::now();
            program.switchTo(id);
            while (!painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
            settle();
        }
        // median sorts its own copy, so front is still the first of the seven switches; that one
        // also counts in the median.
        std::printf("switch %s %.1f %.1f\n", id.c_str(), times.front(), median(times));
    }
    return 0;
}

int emptyWindowChild(int argc, char** argv, bool withWords) {
    offscreen();
    QApplication application(argc, argv);
    EmptyWindow window;
    window.resize(640, 480);
    // Words make Qt load its font database, which an empty window never needs.
    if (withWords) (new QLabel(QStringLiteral("Soil health card"), &window))->move(20, 20);
    window.show();
    // Ends the loop with code 2 if nothing is painted within 20 seconds; the child then returns 1.
    QTimer::singleShot(20000, [] { QCoreApplication::exit(2); });
    return QApplication::exec() == 2 ? 1 : 0;
}

void reportWindowFigures(const std::vector<WindowedProgram>& programs, const std::string& self, bool withMemory) {
    const std::string quoted = "'" + self + "'";
    // Starts, interleaved so that a busy moment of the machine weighs on all alike.
    std::map<std::string, std::vector<double>> starts;
    for (int round = 0; round < 20; ++round) {
        std::string line;
        double t = timeToFirstLine(quoted + " --empty-window", line);
        if (line.rfind("started", 0) == 0) starts["empty"].push_back(t);
        t = timeToFirstLine(quoted + " --words-window", line);
        if (line.rfind("started", 0) == 0) starts["words"].push_back(t);
        for (const WindowedProgram& p : programs) {
            t = timeToFirstLine(quoted + " --startup " + p.name, line);
            // A program whose start screen is missing answers with another word, so its time is
            // left out instead of passing for a quick start.
            if (line.rfind("started", 0) == 0) starts[p.name].push_back(t);
        }
    }
    const double empty = median(starts["empty"]);
    std::printf("\nStart to first painted window, as the parent sees it (libraries loaded too), median of 20\n"
                "interleaved starts, offscreen:\n");
    const double words = median(starts["words"]);
    std::printf("  %-15s %7.1f ms\n", "empty Qt window", empty * 1000);
    std::printf("  %-15s %7.1f ms   %.2f times the empty window (one label: the font database loads)\n",
                "window, 1 label", words * 1000, empty > 0 ? words / empty : 0);
    for (const WindowedProgram& p : programs) {
        // Indexing the map adds an empty list for a program that never started; it is left out of
        // the table.
        if (starts[p.name].empty()) continue;
        const double m = median(starts[p.name]);
        std::printf("  %-15s %7.1f ms   %.2f times the empty window (aim: 1.3), %.2f times the labelled one\n",
                    p.name.c_str(), m * 1000, empty > 0 ? m / empty : 0, words > 0 ? m / words : 0);
    }
    std::printf("\nScreen switch to the new window's first paint: the first time, and the median of 7 (aim: under 40 ms):\n");
    for (const WindowedProgram& p : programs) {
        std::istringstream lines(run(quoted + " --switch-times " + p.name));
        std::string line;
        while (std::getline(lines, line)) {
            char id[64] = {};
            double first = 0, ms = 0;
            if (std::sscanf(line.c_str(), "switch %63s %lf %lf", id, &first, &ms) == 3)
                std::printf("  %-9s %-10s %7.1f ms first, %7.1f ms median\n", p.name.c_str(), id, first, ms);
        }
    }
    if (!withMemory) return;
    std::printf("\nResident memory over screen switches of the heaviest pair (aim: within 5 MB):\n");
    for (const WindowedProgram& p : programs) {
        long thousand = 0, tenThousand = 0;
        const std::string out = run(quoted + " --switch-memory " + p.name + " 10000");
        if (std::sscanf(out.c_str(), "resident %ld %ld", &thousand, &tenThousand) != 2) continue;
        // Kilobytes become megabytes here: 51200 and 52224 print as 50.0, 51.0 and +1.0 MB.
        std::printf("  %-9s %s <-> %s: %.1f MB after 1,000, %.1f MB after 10,000 (%+.1f MB)\n", p.name.c_str(),
                    p.heaviestPair.first.c_str(), p.heaviestPair.second.c_str(), thousand / 1024.0,
                    tenThousand / 1024.0, (tenThousand - thousand) / 1024.0);
    }
}

}  // namespace bench
