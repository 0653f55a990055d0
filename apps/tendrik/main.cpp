/*
 * Starts the Tendrik program by handing its screens and title to qtui::runProgram.
 */
#include "allindia/tendrik.h"
#include "qtui/session.h"

int main(int argc, char** argv) {
    return qtui::runProgram(argc, argv, allindia::registerTendrik, allindia::tendrikStartScreen,
                            allindia::tendrikTitle);
}
