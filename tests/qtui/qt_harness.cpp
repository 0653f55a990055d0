/*
 * Drives a program's real widgets from a test: an action finds the control's widget in the current
 * window, acts on it through Qt calls, then runs settle() so the effects are in place before the
 * caller looks. The window is looked up afresh for each action, so a click that opens another
 * screen is followed there by the next call. Without a window or a matching widget, the lookup
 * gives nullptr and the action reports false.
 */
#include "qt_harness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAccessible>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>

#include "qtui/control_widgets.h"

namespace qtharness {

std::filesystem::path screenshotDir() {
    std::filesystem::path dir(SHC_SCREENSHOT_DIR);
    std::filesystem::create_directories(dir);
    return dir;
}

// session_ is handed a pointer to recordingPrinter_, so that member must stay declared ahead of
// session_: it is then built first and destroyed last.
QtHarness::QtHarness(const qtui::RegisterScreens& registerScreens, Printing printing)
    : session_(registerScreens, printing == Printing::Recorded ? &recordingPrinter_ : nullptr) {
    session_.messages().setAutoAccept(true);
    session_.frontEnd().setQuitAction([this] { quitRequested_ = true; });
    if (printing == Printing::ToPdf) {
        // One file per harness: CTest runs the tests in parallel processes.
        static int made = 0;
        // The process id separates parallel processes and the counter separates harnesses within
        // one: the second PDF harness of process 4711 writes print-4711-2.pdf.
        pdfPath_ = screenshotDir() /
                   ("print-" + std::to_string(QCoreApplication::applicationPid()) + "-" + std::to_string(++made) + ".pdf");
        session_.qtPrinter().setOutputFile(QString::fromStdString(pdfPath_.string()));
    }
}

// The body runs before any member is destroyed, so events still queued are handled while session_
// exists.
QtHarness::~QtHarness() {
    session_.frontEnd().detach();
    settle();
}

void QtHarness::start(const std::string& screenId) {
    program().start(screenId);
    settle();
}

QWidget* QtHarness::widget(const std::string& controlId) {
    qtui::ScreenWindow* w = window();
    return w ? w->widget(controlId) : nullptr;
}

std::string QtHarness::widgetText(const std::string& controlId) {
    QWidget* w = widget(controlId);
    return w ? qtui::widgetText(w).toStdString() : std::string();
}

bool QtHarness::click(const std::string& controlId) {
    auto* button = widgetAs<QAbstractButton>(controlId);
    if (!button) return false;
    button->click();
    settle();
    return true;
}

bool QtHarness::type(const std::string& controlId, const std::string& text) {
    QLineEdit* box = widgetAs<QLineEdit>(controlId);
    if (!box) {
        // lineEdit() is null for a list that is not editable, so typing into one returns false.
        if (auto* list = widgetAs<QComboBox>(controlId)) box = list->lineEdit();
    }
    if (!box) return false;
    // insert() is an edit as the user makes it: it reports textEdited.
    box->selectAll();
    if (text.empty()) {
        box->del();
    } else {
        box->insert(QString::fromStdString(text));
    }
    settle();
    return true;
}

bool QtHarness::setTextAccessibly(const std::string& controlId, const std::string& text) {
    QWidget* target = widget(controlId);
    // An editable list is read and written through its line of text.
    if (auto* list = qobject_cast<QComboBox*>(target)) target = list->lineEdit();
    if (!qobject_cast<QLineEdit*>(target)) return false;
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(target);
    if (!access) return false;
    access->setText(QAccessible::Value, QString::fromStdString(text));
    settle();
    return true;
}

bool QtHarness::pick(const std::string& controlId, int itemIndex) {
    auto* list = widgetAs<QComboBox>(controlId);
    if (!list || itemIndex < 0 || itemIndex >= list->count()) return false;
    // What QComboBox does when the user chooses an item from its drop-down.
    list->setCurrentIndex(itemIndex);
    // setCurrentIndex() does not emit these two signals, so they are sent by hand, after the index
    // is set so that slots read the new item.
    emit list->activated(itemIndex);
    emit list->textActivated(list->itemText(itemIndex));
    settle();
    return true;
}

void QtHarness::pressEnter() { pressKey(Qt::Key_Return, QStringLiteral("\r")); }

void QtHarness::pressTab() { pressKey(Qt::Key_Tab, QStringLiteral("\t")); }

void QtHarness::pressKey(Qt::Key key, const QString& text) {
    qtui::ScreenWindow* w = window();
    // A window remembers its focus widget even while inactive, whereas QApplication::focusWidget()
    // is null when no window of the program is active.
    QWidget* target = w && w->focusWidget() ? w->focusWidget() : QApplication::focusWidget();
    if (!target) return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    settle();
}

void QtHarness::closeWindow() {
    if (qtui::ScreenWindow* w = window()) w->close();
    settle();
}

void QtHarness::settle() {
    // Handling an event or deleting a widget can post further events, so later rounds pick those
    // up.
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents();
        // processEvents() alone can leave deferred deletions queued, so they are sent explicitly.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

std::filesystem::path QtHarness::screenshot(const std::string& name) {
    qtui::ScreenWindow* w = window();
    if (!w) return {};
    settle();
    std::filesystem::path file = screenshotDir() / (name + ".png");
    w->grab().save(QString::fromStdString(file.string()), "PNG");
    return file;
}

}  // namespace qtharness
