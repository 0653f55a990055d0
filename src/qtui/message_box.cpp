/*
 * Shows a prompt in an application-modal box and blocks until it closes, or, with auto-accept on,
 * records what the box displayed and presses OK itself.
 */
#include "qtui/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "qtui/control_widgets.h"

namespace qtui {

void QtMessageBox::show(const std::string& prompt, const std::string& title) {
    // Read before the box opens, since the box takes the focus.
    QWidget* focus = QApplication::focusWidget();
    std::string focusBefore = focus ? focus->property(kControlIdProperty).toString().toStdString() : std::string();
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(prompt),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    if (autoAccept_) {
        // Queued before exec(), which blocks; the box's own event loop then runs it.
        QTimer::singleShot(0, &box, [this, &box, focusBefore] {
            shown_.push_back({box.text().toStdString(), box.windowTitle().toStdString(), focusBefore});
            box.button(QMessageBox::Ok)->click();
        });
    }
    box.exec();
}

}  // namespace qtui
