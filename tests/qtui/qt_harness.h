#pragma once
// Runs a program under the real Qt front end inside a test, without a person:
//
//     QtHarness app(district::registerPalvera);      // or any function that registers screens
//     app.start("frmSplash");
//     ASSERT_TRUE(app.click("Command1"));            // QAbstractButton::click() on the widget
//     app.type("Text5(18)", "6.5");                  // as if typed into the box or list
//     EXPECT_EQ(app.widgetText("Label7(3)"), app.screen()->text("Label7(3)"));
//     app.screenshot("palvera-menu");                // PNG in SHC_SCREENSHOT_DIR
//
// Every message box closes by its OK button as soon as it opens; messages()
// lists what the boxes showed. Prints go to a RecordingPrinter unless the
// harness is made with Printing::ToPdf, which prints through the Qt printer into
// a PDF file of its own (pdfPath()). Closing the last window is recorded (quitRequested())
// instead of ending the test program. Every action processes the pending events
// before it returns, including deferred deletions of unloaded windows.
#include <QString>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "forms/recording_ports.h"
#include "qtui/session.h"

namespace qtharness {

enum class Printing { Recorded, ToPdf };

class QtHarness {
public:
    explicit QtHarness(const qtui::RegisterScreens& registerScreens, Printing printing = Printing::Recorded);
    ~QtHarness();

    void start(const std::string& screenId);

    forms::Program& program() { return session_.program(); }
    qtui::FrontEnd& frontEnd() { return session_.frontEnd(); }
    // The current screen and its window; nullptr when none is loaded.
    forms::Screen* screen() { return program().current(); }
    qtui::ScreenWindow* window() { return frontEnd().currentWindow(); }

    // The widget of a control of the current screen; nullptr when there is none.
    QWidget* widget(const std::string& controlId);
    template <class W>
    W* widgetAs(const std::string& controlId) { return qobject_cast<W*>(widget(controlId)); }
    // What the widget shows (caption or text); empty when there is no widget.
    std::string widgetText(const std::string& controlId);

    // User actions on the current screen's widgets; false when the control has
    // no widget of the right kind.
    bool click(const std::string& controlId);
    bool type(const std::string& controlId, const std::string& text);
    bool pick(const std::string& controlId, int itemIndex);
    // Sets a box's or list's text as voice input and screen readers do: through
    // the accessibility interface, with no key pressed.
    bool setTextAccessibly(const std::string& controlId, const std::string& text);
    // Return on the widget that has the keyboard focus.
    void pressEnter();
    // Tab on the widget that has the keyboard focus: the focus moves on.
    void pressTab();
    // The user closes the current window with its close box.
    void closeWindow();

    // Lets the event loop run: pending events, paints, deferred deletions.
    void settle();

    // Saves the current window as it is shown to SHC_SCREENSHOT_DIR/<name>.png
    // and returns the path (empty when no window is shown).
    std::filesystem::path screenshot(const std::string& name);

    const std::vector<forms::ShownMessage>& messages() { return session_.messages().shown(); }
    forms::RecordingPrinter& recordedPrints() { return recordingPrinter_; }
    const std::filesystem::path& pdfPath() const { return pdfPath_; }
    bool quitRequested() const { return quitRequested_; }

private:
    void pressKey(Qt::Key key, const QString& text);

    forms::RecordingPrinter recordingPrinter_;
    qtui::Session session_;
    std::filesystem::path pdfPath_;
    bool quitRequested_ = false;
};

// The folder the screenshots go to, created on first use.
std::filesystem::path screenshotDir();

}  // namespace qtharness
