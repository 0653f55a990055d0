#include "qtui/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace qtui {

void QtMessageBox::show(const std::string& prompt, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(prompt),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    if (autoAccept_) {
        QTimer::singleShot(0, &box, [this, &box] {
            QWidget* focus = QApplication::focusWidget();
            shown_.push_back({box.text().toStdString(), box.windowTitle().toStdString(),
                              focus && focus != box.button(QMessageBox::Ok) ? focus->objectName().toStdString()
                                                                             : std::string()});
            box.button(QMessageBox::Ok)->click();
        });
    }
    box.exec();
}

}  // namespace qtui
