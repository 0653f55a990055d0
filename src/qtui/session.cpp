/*
 * Registers a program's screens before attaching the Qt front end to it, then starts the named
 * screen and hands control to Qt's event loop.
 */
#include "qtui/session.h"

#include <QApplication>

namespace qtui {

Session::Session(const RegisterScreens& registerScreens, forms::PrinterPort* printer)
    : program_(messages_, printer ? *printer : static_cast<forms::PrinterPort&>(qtPrinter_)) {
    registerScreens(program_);
    frontEnd_.attach(program_);
}

// Windows go before the screens they show.
Session::~Session() { frontEnd_.detach(); }

int runProgram(int argc, char** argv, const RegisterScreens& registerScreens, const std::string& startScreen,
               const std::string& applicationName) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromStdString(applicationName));
    QApplication::setApplicationDisplayName(QString::fromStdString(applicationName));
    Session session(registerScreens);
    session.program().start(startScreen);
    // No loaded screen means no window whose closing could end the event loop, so the run stops
    // with exit code 1.
    if (session.program().loaded().empty()) return 1;
    return QApplication::exec();
}

}  // namespace qtui
