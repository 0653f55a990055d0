#pragma once
// What a screen reader finds inside a screen's window and its picture boxes:
// every control they hold except those that lie wholly behind another control
// in front of them. A person cannot see those, so they are not offered as if on
// screen.
namespace qtui {

// Installs the factory that gives every ScreenWindow and PictureBox its
// interface; once per process.
void installPanelAccessibility();

}  // namespace qtui
