#pragma once
// What a screen reader learns of an editable list. Qt on Linux names a combo box
// by its current text ("SELECT BLOCK"), so a list would be announced by what it
// shows rather than what it is. Our lists answer with their accessible name, and
// their text stays their value.
#include <QComboBox>

namespace qtui {

// The editable list of every screen; its class is what the accessibility
// factory recognises.
class ListBox : public QComboBox {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);
};

// Installs the factory that gives every ListBox its interface; once per process.
void installListAccessibility();

}  // namespace qtui
