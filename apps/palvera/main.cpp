/*
 * Starts the Palvera program by handing its screens and title to qtui::runProgram.
 */
#include "district/palvera.h"
#include "qtui/session.h"

int main(int argc, char** argv) {
    return qtui::runProgram(argc, argv, district::registerPalvera, district::palveraStartScreen,
                            district::palveraTitle);
}
