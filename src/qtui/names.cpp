/*
 * Turns control ids, captions and artwork keys into names for widgets. accessibleNameFor tries the
 * sources from most to least specific and falls back on a word for the kind of control.
 * promptedName and readableArtName do its text work and hold no state.
 */
#include "qtui/names.h"

#include "assets/word_pictures.h"

namespace qtui {

QString objectNameFor(const std::string& controlId) {
    QString name = QString::fromStdString(controlId);
    name.replace(QLatin1Char('('), QLatin1Char('_'));
    name.remove(QLatin1Char(')'));
    return name;
}

QString readableArtName(const std::string& art) {
    QString name = QString::fromStdString(art);
    // Keeps what follows the last slash; a key without a slash is kept whole.
    name = name.section(QLatin1Char('/'), -1);
    name.replace(QLatin1Char('-'), QLatin1Char(' '));
    name.replace(QLatin1Char('_'), QLatin1Char(' '));
    return name.simplified();
}

QString promptedName(const std::string& text) {
    QString prompt = QString::fromStdString(text).simplified();
    // The trailing space demands a following word: "SELECT" alone, or "SELECTED BLOCK", is no
    // prompt and gives an empty string.
    const QLatin1String select("SELECT ");
    if (!prompt.startsWith(select, Qt::CaseInsensitive)) return {};
    QString what = prompt.mid(select.size()).toLower();
    // Lower-casing came first, so "SELECT THE VILLAGE" has become "the village" here; dropping
    // four characters leaves "village", returned as "Village".
    if (what.startsWith(QLatin1String("the "))) what = what.mid(4);
    if (!what.isEmpty()) what[0] = what[0].toUpper();
    return what;
}

QString accessibleNameFor(const forms::Control& control) {
    if (!control.accessibleName.empty()) return QString::fromStdString(control.accessibleName);
    switch (control.kind) {
    case forms::Kind::Button:
    case forms::Kind::Label: {
        QString text = QString::fromStdString(control.text).simplified();
        // A caption left at its design default ("Command17") is shown as it
        // stands but says nothing to a listener.
        const bool designDefault = text == QString::fromStdString(control.name) || text == QString::fromStdString(control.id());
        if (!text.isEmpty() && !designDefault) return text;
        // An empty caption says nothing; a button without one is still a button.
        return control.kind == forms::Kind::Button ? QStringLiteral("Button") : QString();
    }
    // The picture's words win over its artwork key. Every path returns, so only text boxes and
    // lists reach the prompt test below the switch.
    case forms::Kind::Picture:
        if (const assets::WordPicture* word = assets::findWordPicture(control.art))
            return QString::fromUtf8(word->english.data(), static_cast<qsizetype>(word->english.size()));
        if (!control.art.empty()) return readableArtName(control.art);
        return QStringLiteral("Panel");
    case forms::Kind::TextBox:
    case forms::Kind::ComboBox:
        break;
    }
    QString prompted = promptedName(control.text);
    if (!prompted.isEmpty()) return prompted;
    return control.kind == forms::Kind::ComboBox ? QStringLiteral("List") : QStringLiteral("Text box");
}

}  // namespace qtui
