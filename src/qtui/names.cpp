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
    name = name.section(QLatin1Char('/'), -1);
    name.replace(QLatin1Char('-'), QLatin1Char(' '));
    name.replace(QLatin1Char('_'), QLatin1Char(' '));
    return name.simplified();
}

QString accessibleNameFor(const forms::Control& control) {
    if (!control.accessibleName.empty()) return QString::fromStdString(control.accessibleName);
    switch (control.kind) {
    case forms::Kind::Button:
    case forms::Kind::Label: {
        QString text = QString::fromStdString(control.text).simplified();
        if (!text.isEmpty()) return text;
        break;
    }
    case forms::Kind::Picture:
        if (const assets::WordPicture* word = assets::findWordPicture(control.art))
            return QString::fromUtf8(word->english.data(), static_cast<qsizetype>(word->english.size()));
        if (!control.art.empty()) return readableArtName(control.art);
        break;
    case forms::Kind::TextBox:
    case forms::Kind::ComboBox:
        break;
    }
    return QString::fromStdString(control.id());
}

}  // namespace qtui
