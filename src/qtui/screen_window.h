#pragma once
// The window of one screen. One class renders every screen of both programs:
// a widget per control, placed at twips / 15 pixels, kept in step with the
// model both ways. The model decides; the window only shows and reports.
#include <QSet>
#include <QWidget>
#include <map>
#include <optional>
#include <string>

#include "forms/screen.h"

namespace qtui {

class ScreenWindow : public QWidget {
    Q_OBJECT
public:
    explicit ScreenWindow(forms::Screen& screen, QWidget* parent = nullptr);

    // The screen behind the window, or nullptr once it has been unloaded.
    forms::Screen* screen() const { return retired_ ? nullptr : &screen_; }
    const std::string& screenId() const { return screenId_; }

    QWidget* widget(const std::string& controlId) const;
    template <class W>
    W* widgetAs(const std::string& controlId) const { return qobject_cast<W*>(widget(controlId)); }

    // The model changed a control; its widget follows.
    void controlChanged(const forms::Control& control);
    // The model moved the focus; a control that is not visible never takes it.
    void focusMoved(const forms::Control& control);

    // Whether assistive technology is offered the widget: a person sees some of
    // it, or reaches it with the keyboard (it takes the focus from Tab, holds
    // the focus, or holds a widget that does). One that lies wholly behind an
    // opaque widget in front of it, or wholly outside the window, is seen by
    // nobody. Worked out anew, at most once, after widgets have been shown,
    // hidden, enabled, disabled or resized.
    bool isOffered(QWidget* widget);
    // Changes each time what is offered has been worked out anew.
    quint64 offeringGeneration();

    // The screen was unloaded: from now on the window reports nothing and never
    // touches the screen again (it may already be gone).
    void retire();
    bool retired() const { return retired_; }

signals:
    // The user closed the window (not the program hiding it).
    void closedByUser(qtui::ScreenWindow* window);
    // The window has been painted for the first time.
    void firstPainted(qtui::ScreenWindow* window);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeWindow();
    void buildWidgets();
    void wire(const forms::Control& control, QWidget* widget);
    void orderStacking();
    void orderTabs();
    void clicked(const std::string& id);
    void typed(const std::string& id, const QString& text);
    void offeringMayHaveChanged();
    void refreshOffering();
    void announceOffering();

    forms::Screen& screen_;
    std::string screenId_;
    std::map<std::string, QWidget*> widgets_;
    bool retired_ = false;
    bool painted_ = false;
    bool applying_ = false;  // the model's change is being copied into a widget
    QSet<QWidget*> unreached_;  // seen by nobody, and out of the keyboard's reach
    bool offeringStale_ = true;
    quint64 offeringGeneration_ = 0;
    // What assistive technology was last told is out of reach; none until one listens.
    std::optional<QSet<QWidget*>> announced_;
    bool announcing_ = false;  // an announcement waits for the event loop's turn
};

}  // namespace qtui
