#include "qtui/screen_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCloseEvent>
#include <QComboBox>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "qtui/control_widgets.h"
#include "qtui/covering.h"

namespace qtui {

namespace {

constexpr int kTwipsPerPixel = 15;

Qt::WindowFlags flagsOf(const forms::Window& window) {
    Qt::WindowFlags flags = Qt::Window;
    // A window kept out of the taskbar is a tool window to the window manager.
    if (!window.inTaskbar) flags = Qt::Tool;
    if (window.frameless) flags |= Qt::FramelessWindowHint;
    return flags;
}

}  // namespace

ScreenWindow::ScreenWindow(forms::Screen& screen, QWidget* parent)
    : QWidget(parent, flagsOf(screen.window())), screen_(screen), screenId_(screen.id()) {
    setObjectName(QString::fromStdString(screen.id()));
    setAttribute(Qt::WA_DeleteOnClose, false);
    qApp->installEventFilter(this);
    placeWindow();
    buildWidgets();
    orderStacking();
    orderTabs();
    // The large drawings are unpacked while the window lays itself out and loads its fonts.
    for (auto& [id, w] : widgets_) {
        if (auto* picture = qobject_cast<PictureBox*>(w)) picture->prepare();
    }
    if (!screen.focused().empty()) {
        if (const forms::Control* c = screen.control(screen.focused())) focusMoved(*c);
    }
}

void ScreenWindow::placeWindow() {
    const forms::Window& w = screen_.window();
    setWindowTitle(QString::fromStdString(w.caption));
    QSize size(w.width / kTwipsPerPixel, w.height / kTwipsPerPixel);
    if (w.fixedSize) {
        setFixedSize(size);
    } else {
        resize(size);
    }
    if (w.back) {
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(w.back->r, w.back->g, w.back->b));
        setPalette(p);
        setAutoFillBackground(true);
    }
    if (w.centred) {
        if (QScreen* display = QGuiApplication::primaryScreen()) {
            QRect area = display->availableGeometry();
            move(area.center() - QPoint(size.width() / 2, size.height() / 2));
        }
    }
}

void ScreenWindow::buildWidgets() {
    // Every widget first, then the containers: the design may name a panel
    // after the controls that lie on it.
    const auto& controls = screen_.controls();
    for (const forms::Control& c : controls) {
        QWidget* w = createWidget(c, this);
        widgets_[c.id()] = w;
        wire(c, w);
    }
    for (const forms::Control& c : controls) {
        if (c.parent.empty()) continue;
        auto container = widgets_.find(c.parent);
        if (container == widgets_.end() || container->second == widgets_[c.id()]) continue;
        widgets_[c.id()]->setParent(container->second);
    }
    // Each widget carries its control's own flag; Qt's hiding of a hidden
    // container's children gives the container rule without touching the flags.
    for (const forms::Control& c : controls) widgets_[c.id()]->setVisible(c.shown);
}

void ScreenWindow::wire(const forms::Control& control, QWidget* widget) {
    std::string id = control.id();
    // Every change of a box's text reaches the model, not only keystrokes: voice
    // input and screen readers set the text through the accessibility interface.
    // The window's own copies of the model's texts are not reported back.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this, [this, id] { clicked(id); });
    } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        connect(box, &QLineEdit::textChanged, this, [this, id](const QString& text) { typed(id, text); });
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        connect(list->lineEdit(), &QLineEdit::textChanged, this, [this, id](const QString& text) { typed(id, text); });
        connect(list, &QComboBox::activated, this, [this, id, list](int index) { typed(id, list->itemText(index)); });
    }
}

void ScreenWindow::orderStacking() {
    // Qt puts later siblings in front; the design puts earlier controls in
    // front. Raising in reverse design order leaves the first control on top.
    const auto& controls = screen_.controls();
    for (auto c = controls.rbegin(); c != controls.rend(); ++c) widgets_[c->id()]->raise();
}

void ScreenWindow::orderTabs() {
    std::vector<const forms::Control*> order;
    for (const forms::Control& c : screen_.controls()) {
        if (c.takesFocus()) order.push_back(&c);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const forms::Control* a, const forms::Control* b) { return a->tabIndex < b->tabIndex; });
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(widgets_[order[i - 1]->id()], widgets_[order[i]->id()]);
}

QWidget* ScreenWindow::widget(const std::string& controlId) const {
    auto found = widgets_.find(controlId);
    return found == widgets_.end() ? nullptr : found->second;
}

void ScreenWindow::controlChanged(const forms::Control& control) {
    QWidget* w = widget(control.id());
    if (!w || retired_) return;
    const bool wasEnabled = w->isEnabled();
    applying_ = true;
    applyControl(w, control);
    applying_ = false;
    if (w->isEnabled() != wasEnabled) offeringMayHaveChanged();
    if (w->isHidden() == control.shown) {
        w->setVisible(control.shown);
        offeringMayHaveChanged();
    }
}

void ScreenWindow::focusMoved(const forms::Control& control) {
    QWidget* w = widget(control.id());
    if (!w || retired_ || !screen_.isVisible(control.id())) return;
    w->setFocus(Qt::OtherFocusReason);
}

void ScreenWindow::retire() {
    retired_ = true;
    for (auto& [id, w] : widgets_) {
        w->disconnect(this);
        if (auto* list = qobject_cast<QComboBox*>(w)) list->lineEdit()->disconnect(this);
    }
}

void ScreenWindow::clicked(const std::string& id) {
    if (retired_) return;
    // The click may unload this screen and schedule this window's deletion:
    // nothing may touch either after it.
    screen_.click(id);
}

void ScreenWindow::typed(const std::string& id, const QString& text) {
    if (retired_ || applying_) return;
    screen_.type(id, text.toStdString());
}

bool ScreenWindow::isOffered(QWidget* widget) {
    refreshOffering();
    if (!unreached_.contains(widget)) return true;
    // The widget with the focus may be one that only a handler or the mouse
    // puts the focus on; wherever it is, it and what holds it are offered.
    const QWidget* focused = focusWidget();
    return focused && (focused == widget || widget->isAncestorOf(focused));
}

quint64 ScreenWindow::offeringGeneration() {
    refreshOffering();
    return offeringGeneration_;
}

void ScreenWindow::refreshOffering() {
    if (!offeringStale_) return;
    unreached_ = unreachedWidgets(this);
    offeringStale_ = false;
    ++offeringGeneration_;
}

// A handler shows and hides many controls in one click: what is offered is
// worked out once, after the click, and only when assistive technology listens.
void ScreenWindow::offeringMayHaveChanged() {
    offeringStale_ = true;
    if (announcing_ || !QAccessible::isActive()) return;
    announcing_ = true;
    QTimer::singleShot(0, this, &ScreenWindow::announceOffering);
}

// A widget that comes into sight or reach is shown to assistive technology;
// one that goes out of both is hidden from it.
void ScreenWindow::announceOffering() {
    announcing_ = false;
    if (retired_ || !QAccessible::isActive()) return;
    refreshOffering();
    // The sets are walked as copies: a listener answering an event may ask the
    // window again what it offers, which may work the member set out anew.
    const QSet<QWidget*> unreached = unreached_;
    if (announced_) {
        const QSet<QWidget*> before = *announced_;
        for (QWidget* w : unreached) {
            if (before.contains(w)) continue;
            QAccessibleEvent hidden(w, QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&hidden);
        }
        for (QWidget* w : before) {
            if (unreached.contains(w) || !w->isVisible()) continue;
            QAccessibleEvent shown(w, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&shown);
        }
    }
    announced_ = unreached;
}

void ScreenWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    offeringMayHaveChanged();
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (!retired_) emit closedByUser(this);
}

// The window's first paint is the first paint of the window or of any of its
// controls: controls that cover the whole window leave nothing of the window
// itself to paint.
bool ScreenWindow::eventFilter(QObject* watched, QEvent* event) {
    if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget == this || isAncestorOf(widget)) {
            painted_ = true;
            qApp->removeEventFilter(this);
            emit firstPainted(this);
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace qtui
