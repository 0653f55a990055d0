#pragma once
// What a screen reader finds inside a screen's window and its picture boxes:
// every control they hold that a person can see or reach with the keyboard. A
// control wholly behind another in front of it, or wholly outside the window,
// is seen by nobody; it is offered still when Tab reaches it, when it holds the
// focus, or when it holds a control that does.
namespace qtui {

// Installs the factory that gives every ScreenWindow and PictureBox its
// interface; once per process.
void installPanelAccessibility();

}  // namespace qtui
