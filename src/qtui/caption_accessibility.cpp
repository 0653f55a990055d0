#include "qtui/caption_accessibility.h"

#include <QAccessibleWidget>

#include "qtui/accessibility_factories.h"

namespace qtui {

namespace {

// A plain widget interface names a widget by its accessible name alone (or a
// buddy label's text, which captions never have).
QAccessibleInterface* captionFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(Caption::staticMetaObject.className())) return nullptr;
    auto* caption = qobject_cast<Caption*>(object);
    return caption ? new QAccessibleWidget(caption, QAccessible::StaticText) : nullptr;
}

}  // namespace

Caption::Caption(QWidget* parent) : QLabel(parent) {}

void installCaptionAccessibility() { installFactoryOnce(captionFactory); }

}  // namespace qtui
