#pragma once
// The names a person or a test uses to find a widget: objectName from the
// control's id ("Text5(18)" becomes "Text5_18") and the accessible name a
// screen reader says.
#include <QString>

#include "forms/control.h"

namespace qtui {

QString objectNameFor(const std::string& controlId);

// The control's own accessible name when the screen gives one; otherwise a
// button's or label's text, a picture's English words or a readable form of
// its artwork key; for a box or list what its prompt asks for ("SELECT BLOCK"
// names the list "Block"), else the kind of control. Never the control's id.
QString accessibleNameFor(const forms::Control& control);

// "SELECT VILLAGE" asks for a "Village"; empty when the text is no such prompt.
QString promptedName(const std::string& text);

// "start/crop-strip" reads as "crop strip".
QString readableArtName(const std::string& art);

}  // namespace qtui
