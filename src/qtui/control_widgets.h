#pragma once
// One widget per control kind, and the one function that brings a widget in
// step with its control. Signals are wired by the window, not here.
#include <QFrame>
#include <QPushButton>
#include <string>

#include "forms/control.h"

namespace qtui {

// Every control's widget carries its control's id ("Text5(18)") in this property.
inline constexpr const char* kControlIdProperty = "controlId";

// A picture box: paints its artwork (or its back colour) and holds the
// controls that the design places on it.
class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    // ownSize: a drawing is shown at its own size from the top-left corner, cut off by the box.
    void setArt(const std::string& key, const QColor& ground, bool ownSize = false);
    const std::string& art() const { return art_; }
    // A box with no ground of its own paints nothing but its frame.
    void setSeeThrough(bool seeThrough);
    // Starts painting its drawing ahead of its window's first paint, if it is on show.
    void prepare();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void markOpaque();

    std::string art_;
    QColor ground_;
    bool ownSize_ = false;
    bool seeThrough_ = false;
};

// A plain push button whose caption wraps at blanks when it is wider than the
// button, as the designs expect; its text() stays the caption as given.
class CaptionButton : public QPushButton {
    Q_OBJECT
public:
    explicit CaptionButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A new widget for the control, with its font, colours, place and size
// (twips / 15), focus policy and object name. Its text and items come from
// applyControl.
QWidget* createWidget(const forms::Control& control, QWidget* parent);

// Copies the control's text, list items, enabled flag and accessible name into
// its widget without emitting the widget's user signals. A list's text is set
// after its items, so filling a list never changes what it shows.
void applyControl(QWidget* widget, const forms::Control& control);

// The text a widget shows: a button's or label's caption, a box's or list's text.
QString widgetText(const QWidget* widget);

}  // namespace qtui
