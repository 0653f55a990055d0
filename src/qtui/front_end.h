#pragma once
// The Qt front end: keeps one ScreenWindow per loaded screen of a Program and
// ends the program when the user closes the last window.
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

#include "forms/program.h"
#include "qtui/screen_window.h"

namespace qtui {

class FrontEnd : public QObject, public forms::ProgramObserver {
    Q_OBJECT
public:
    explicit FrontEnd(QObject* parent = nullptr);
    ~FrontEnd() override;

    // Observes the program from now on; detach() stops and closes every window.
    void attach(forms::Program& program);
    void detach();

    ScreenWindow* windowOf(const forms::Screen& screen) const;
    // The window of the program's current screen.
    ScreenWindow* currentWindow() const;

    // What to do when the user has closed the last window; quits the
    // application unless replaced (tests record it instead).
    void setQuitAction(std::function<void()> quit) { quit_ = std::move(quit); }

    void screenShown(forms::Screen& screen) override;
    void screenUnloaded(forms::Screen& screen) override;
    void controlChanged(forms::Screen& screen, const forms::Control& control) override;
    void focusMoved(forms::Screen& screen, const forms::Control& control) override;

signals:
    void windowShown(qtui::ScreenWindow* window);
    // A window of a screen has been painted for the first time.
    void windowPainted(qtui::ScreenWindow* window);

private:
    void closedByUser(ScreenWindow* window);

    forms::Program* program_ = nullptr;
    std::map<const forms::Screen*, ScreenWindow*> windows_;
    std::vector<QPointer<ScreenWindow>> retired_;
    std::function<void()> quit_;
};

}  // namespace qtui
