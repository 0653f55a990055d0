/*
 * Turns a control's description into a live Qt widget and later copies the control's changing
 * state into it. createWidget picks a builder by kind, sets what is fixed from then on (colours,
 * font, place, focus policy) and ends with applyControl, which can run again whenever the control
 * changes. applyControl and widgetText know a widget by its Qt base class alone, so the two must
 * agree on which classes carry text. Pictures take their artwork at creation and paint it through
 * paintArt.
 */
#include "qtui/control_widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "qtui/art.h"
#include "qtui/caption_accessibility.h"
#include "qtui/fonts.h"
#include "qtui/list_accessibility.h"
#include "qtui/names.h"

namespace qtui {

namespace {

// An inch is 1440 twips or 96 pixels, hence 15. The divisions in createWidget drop the remainder:
// 1000 twips become 66 pixels.
constexpr int kTwipsPerPixel = 15;

QColor colourOf(const forms::Rgb& c) { return QColor(c.r, c.g, c.b); }

Qt::Alignment alignmentOf(forms::Align align) {
    switch (align) {
    case forms::Align::Center: return Qt::AlignHCenter;
    case forms::Align::Right: return Qt::AlignRight;
    case forms::Align::Left: break;
    }
    return Qt::AlignLeft;
}

// A colour the style leaves out keeps its palette entry. The roles differ by widget: labels draw
// with Window and WindowText, boxes and lists with Base and Text.
void setColours(QWidget* widget, const forms::Style& style, QPalette::ColorRole ground, QPalette::ColorRole ink) {
    QPalette palette = widget->palette();
    if (style.back) palette.setColor(ground, colourOf(*style.back));
    if (style.fore) palette.setColor(ink, colourOf(*style.fore));
    widget->setPalette(palette);
}

QWidget* newLabel(const forms::Control& control, QWidget* parent) {
    auto* label = new Caption(parent);
    // Without this a caption that looks like markup would be rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(alignmentOf(control.style.align) | Qt::AlignTop);
    // A label without a back colour lets its container show through.
    label->setAutoFillBackground(control.style.back.has_value());
    setColours(label, control.style, QPalette::Window, QPalette::WindowText);
    if (control.style.border) label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

QWidget* newTextBox(const forms::Control& control, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setAlignment(alignmentOf(control.style.align) | Qt::AlignVCenter);
    setColours(box, control.style, QPalette::Base, QPalette::Text);
    return box;
}

QWidget* newList(const forms::Control& control, QWidget* parent) {
    auto* list = new ListBox(parent);
    list->setEditable(true);
    // Enter must not add the typed text to the items, or the next applyControl would find them
    // different from the control's and refill the list.
    list->setInsertPolicy(QComboBox::NoInsert);
    // An editable combo box comes with a completer, which would extend what the user types to a
    // matching item.
    list->setCompleter(nullptr);
    // Enter on a text that matches an item case-blind would otherwise replace
    // the typed text by the item's.
    list->setDuplicatesEnabled(true);
    list->setMaxVisibleItems(12);
    setColours(list, control.style, QPalette::Base, QPalette::Text);
    return list;
}

QWidget* newPicture(const forms::Control& control, QWidget* parent) {
    auto* picture = new PictureBox(parent);
    // Without a back colour the box takes the window colour its palette has now; setArt stores it,
    // so later palette changes don't reach it.
    QColor ground = control.style.back ? colourOf(*control.style.back) : picture->palette().color(QPalette::Window);
    picture->setArt(control.art, ground, control.artAtOwnSize);
    picture->setSeeThrough(control.style.seeThrough);
    if (control.style.border) picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return picture;
}

QWidget* newButton(const forms::Control&, QWidget* parent) {
    auto* button = new CaptionButton(parent);
    // Enter on a focused button presses it, as Space does.
    button->setAutoDefault(true);
    return button;
}

Qt::FocusPolicy focusPolicyOf(const forms::Control& control) {
    if (control.kind == forms::Kind::Label || control.kind == forms::Kind::Picture) return Qt::NoFocus;
    // Out of the tab order, but the mouse still puts the focus there.
    return control.tabStop ? Qt::StrongFocus : Qt::ClickFocus;
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {}

void PictureBox::setArt(const std::string& key, const QColor& ground, bool ownSize) {
    art_ = key;
    ground_ = ground;
    ownSize_ = ownSize;
    // Reads ground_, so it has to follow the assignment above.
    markOpaque();
    update();
}

void PictureBox::setSeeThrough(bool seeThrough) {
    seeThrough_ = seeThrough;
    markOpaque();
    update();
}

void PictureBox::prepare() {
    // Own-size drawings are left out because prepareArt files its result as not own-size, where
    // their paint would never look. The size and pixel ratio are part of that filing too, so a box
    // resized after this call doesn't use what was prepared.
    if (!seeThrough_ && !ownSize_ && isVisibleTo(window())) prepareArt(art_, size(), devicePixelRatioF(), ground_);
}

// A box that covers all of itself lets Qt skip what lies behind it.
void PictureBox::markOpaque() { setAttribute(Qt::WA_OpaquePaintEvent, !seeThrough_ && ground_.alpha() == 255); }

void PictureBox::paintEvent(QPaintEvent* event) {
    if (!seeThrough_) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Words are set in the part of the picture its container lets show, so a
        // picture wider than its panel does not lose half of its word.
        QRect area = rect();
        if (parentWidget() && isWordPicture(art_)) {
            // The parent's rectangle in this box's coordinates. A box 200 wide at x = 50 in a
            // parent 150 wide sees it from -50 to 99, which leaves 0 to 99 for the word.
            const QRect seen = area.intersected(QRect(mapFromParent(QPoint(0, 0)), parentWidget()->size()));
            if (!seen.isEmpty()) area = seen;
        }
        paintArt(painter, area, art_, ground_, ownSize_);
    }
    // The frame goes on last so that the artwork doesn't cover it.
    QFrame::paintEvent(event);
}

CaptionButton::CaptionButton(QWidget* parent) : QPushButton(parent) {}

void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QString caption = option.text;
    // The style would draw the caption on a single line, so it gets an empty one and paints just
    // the button; the saved caption is drawn wrapped below.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(1, 0, -1, 0);
    // The caption moves with the pressed button by the style's own offsets.
    if (isDown()) {
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(), isEnabled(),
                         caption, QPalette::ButtonText);
}

QWidget* createWidget(const forms::Control& control, QWidget* parent) {
    QWidget* widget = nullptr;
    // A new kind needs a case here, since the code after the switch uses the widget
    // unconditionally.
    switch (control.kind) {
    case forms::Kind::Button: widget = newButton(control, parent); break;
    case forms::Kind::TextBox: widget = newTextBox(control, parent); break;
    case forms::Kind::Label: widget = newLabel(control, parent); break;
    case forms::Kind::Picture: widget = newPicture(control, parent); break;
    case forms::Kind::ComboBox: widget = newList(control, parent); break;
    }
    widget->setObjectName(objectNameFor(control.id()));
    widget->setProperty(kControlIdProperty, QString::fromStdString(control.id()));
    widget->setFont(fontFor(control.style));
    widget->setGeometry(control.left / kTwipsPerPixel, control.top / kTwipsPerPixel, control.width / kTwipsPerPixel,
                        control.height / kTwipsPerPixel);
    widget->setFocusPolicy(focusPolicyOf(control));
    // A box or list has no accessible name yet, so this first call gives it the computed one that
    // later calls keep.
    applyControl(widget, control);
    return widget;
}

void applyControl(QWidget* widget, const forms::Control& control) {
    QString text = QString::fromStdString(control.text);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text() != text) button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text() != text) label->setText(text);
    } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        // setText moves the cursor to the end and drops the selection and undo history, so an
        // equal text is left alone. It emits textChanged but not textEdited.
        if (box->text() != text) {
            box->setText(text);
            // A text that a handler writes is read from its start: a long stored value
            // ("1.1100000000000001") would otherwise show only its last digits.
            if (!box->hasFocus()) box->setCursorPosition(0);
        }
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        // Refilling and setEditText would otherwise emit the list's index and text change signals
        // as if the user had chosen something.
        QSignalBlocker quiet(list);
        QStringList items;
        for (const std::string& item : control.items) items << QString::fromStdString(item);
        QStringList shown;
        for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
        if (shown != items) {
            list->clear();
            list->addItems(items);
        }
        // Refilling an empty list selects its first item: with items "1" and "2" and the text "7"
        // it shows "1" until this line restores "7".
        if (list->currentText() != text) list->setEditText(text);
    }
    if (widget->isEnabled() != control.enabled) widget->setEnabled(control.enabled);
    QString name = accessibleNameFor(control);
    // A box or list keeps the name its window gave it when it opened: it says
    // what the control holds, and what it holds does not change with its text.
    const bool editable = control.kind == forms::Kind::TextBox || control.kind == forms::Kind::ComboBox;
    if (editable && control.accessibleName.empty() && !widget->accessibleName().isEmpty())
        name = widget->accessibleName();
    if (widget->accessibleName() != name) {
        widget->setAccessibleName(name);
        // The text of an editable list sits in an inner line edit, a separate widget with its own
        // accessible name.
        if (auto* list = qobject_cast<QComboBox*>(widget); list && list->lineEdit())
            list->lineEdit()->setAccessibleName(name);
    }
}

// Tests the same classes as applyControl. A picture box, or a null widget, gives an empty string.
QString widgetText(const QWidget* widget) {
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (auto* box = qobject_cast<const QLineEdit*>(widget)) return box->text();
    if (auto* list = qobject_cast<const QComboBox*>(widget)) return list->currentText();
    return {};
}

}  // namespace qtui
