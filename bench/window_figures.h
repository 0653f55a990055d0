#pragma once
// Figures of the Qt front end that need a process of their own: resident memory
// over many screen switches, time from a switch to the new window's first
// paint, and the start of an empty Qt window as the yardstick for a program's start.
#include <functional>
#include <string>
#include <vector>

#include "qtui/session.h"

namespace bench {

struct WindowedProgram {
    std::string name;
    qtui::RegisterScreens registerScreens;
    std::string startScreen;
    std::pair<std::string, std::string> heaviestPair;  // the two screens switched back and forth
};

// Child modes, run in a fresh process each; they print one line and return the exit code.
int switchMemoryChild(const WindowedProgram& program, int switches, int argc, char** argv);
int switchTimesChild(const WindowedProgram& program, int argc, char** argv);
// An empty window, or one with a single label (withWords), painted once.
int emptyWindowChild(int argc, char** argv, bool withWords);

// The report, which starts the children above; the memory figures take minutes.
void reportWindowFigures(const std::vector<WindowedProgram>& programs, const std::string& self,
                         bool withMemory = true);

}  // namespace bench
