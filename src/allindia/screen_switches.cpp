/*
 * Holds the table of screen changes and binds its rows to buttons. A screen passes itself in, its
 * id selects the rows, and each selected row gets a Click that asks the program to change to the
 * target in the row's order.
 */
#include "allindia/screen_switches.h"

#include "forms/program.h"

namespace allindia {

const std::vector<ScreenSwitch>& screenSwitches() {
    static const std::vector<ScreenSwitch> table = {
        {"frmSplash", "Command1", "CONTINUE", "Form3"},
        {"Form1", "Command28", "Andhra Pradesh", "Form3"},
        {"Form1", "Command36", "Madhya Pradesh", "Form3"},
        {"Form1", "Command33", "Maharashtra", "Form4"},
        {"Form1", "Command2", " SOIL TEST PROCEDURE", "Form2"},
        {"Form3", "Command2", " SOIL TEST PROCEDURE", "Form2"},
        {"Form3", "Command67", "BACK", "Form1"},
        {"Form4", "Command2", " SOIL TEST PROCEDURE", "Form2"},
        {"Form4", "Command67", "BACK67", "Form1"},
        {"Form2", "Command13", "BACK TO SOIL HEALTH CARD", "Form1", SwitchOrder::ShowThenUnload},
        // The Andhra Pradesh screen's own ways out; nothing leads to it.
        {"AP", "Command2", " SOIL TEST PROCEDURE", "Form2"},
        {"AP", "Command67", "BACK", "Form1"},
    };
    return table;
}

void wireScreenSwitches(forms::Screen& screen) {
    forms::Program& program = screen.program();
    for (const ScreenSwitch& row : screenSwitches()) {
        // The screen text must equal the screen's id; otherwise the row installs nothing.
        if (screen.id() != row.screen) continue;
        // The handler captures its own copy of the target, but the program by reference, so the
        // program must outlive every click.
        std::string target = row.target;
        if (row.order == SwitchOrder::ShowThenUnload) {
            screen.onClick(row.button, [&program, target] { program.showThenUnload(target); });
        } else {
            screen.onClick(row.button, [&program, target] { program.switchTo(target); });
        }
    }
}

}  // namespace allindia
