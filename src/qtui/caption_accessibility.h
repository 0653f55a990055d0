#pragma once
// What a screen reader learns of a caption. Qt's own label interface reads out
// the text on show whenever the label has no accessible name, so a caption that
// should say nothing (empty, or still holding its design default such as
// "Label2") would be announced by that text. Our captions say their accessible
// name and nothing else.
#include <QLabel>

namespace qtui {

// The caption of every screen; its class is what the accessibility factory recognises.
class Caption : public QLabel {
    Q_OBJECT
public:
    explicit Caption(QWidget* parent = nullptr);
};

// Installs the factory that gives every Caption its interface; once per process.
void installCaptionAccessibility();

}  // namespace qtui
