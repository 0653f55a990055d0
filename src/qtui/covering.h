#pragma once
// Which widgets of a window a person cannot see, and which of those a person
// can still reach. Qt paints a container before what it holds and later
// siblings over earlier ones, so a widget lies in front of every widget painted
// before it other than its own containers. A widget that an opaque widget in
// front of it covers whole, as far as its containers let it show, is not seen;
// nor is one that lies wholly outside the window, or outside the picture box
// that holds it.
#include <QSet>

class QWidget;

namespace qtui {

// Whether the widget paints all of its rectangle, hiding what lies behind it: a
// picture box with a ground of its own, a caption with a back colour, every
// button, box and list.
bool hidesWhatLiesBehind(const QWidget* widget);

// The widgets on show in the window (not hidden, nor inside a hidden picture
// box) that nobody can see or reach: each lies wholly behind one opaque widget
// in front of it, or wholly outside the room its window and picture boxes give
// it, and neither it nor anything it holds is on show, enabled and in the tab
// order.
QSet<QWidget*> unreachedWidgets(const QWidget* window);

}  // namespace qtui
