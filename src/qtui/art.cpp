#include "qtui/art.h"

#include <QCache>
#include <QCoreApplication>
#include <QImage>
#include <QPaintDevice>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QResource>
#include <QSvgRenderer>
#include <QtGlobal>
#include <cmath>
#include <cstring>
#include <future>
#include <map>

#include "assets/word_pictures.h"

namespace qtui {

namespace {

QString fromView(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QColor rgb(std::uint32_t value) { return QColor::fromRgb((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF); }

// Where the build put the picture it painted of a drawing at one size in pixels
// on one opaque ground, if it did.
QString preparedPath(const std::string& key, QSize pixels, const QColor& ground) {
    return QStringLiteral(":/drawn/%1@%2x%3@%4.pixels")
        .arg(QString::fromStdString(key))
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(ground.name().mid(1));
}

// That picture: its width and height, then its premultiplied pixels. The image
// refers to the resource's bytes, which `bytes` keeps.
QImage preparedPicture(const std::string& key, QSize pixels, const QColor& ground, QByteArray& bytes) {
    if (ground.alpha() != 255) return {};
    const QString path = preparedPath(key, pixels, ground);
    QResource resource(path);
    if (!resource.isValid()) return {};
    bytes = resource.uncompressedData();
    qint32 size[2] = {};
    if (bytes.size() < qsizetype(sizeof size)) return {};
    std::memcpy(size, bytes.constData(), sizeof size);
    if (size[0] != pixels.width() || size[1] != pixels.height() ||
        bytes.size() != qsizetype(sizeof size) + qsizetype(size[0]) * size[1] * 4)
        return {};
    return QImage(reinterpret_cast<const uchar*>(bytes.constData()) + sizeof size, size[0], size[1], size[0] * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

// The area's image filled with its ground. On an opaque ground the picture is
// opaque too, and copies without blending.
QImage groundImage(QSize size, qreal ratio, const QColor& ground) {
    QImage image(size * ratio, ground.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(ground);
    return image;
}

// The area painted with the picture the build painted at `drawn`, or null when
// it painted none. Touches nothing but the resource, so any thread may call it.
QImage paintPrepared(const std::string& key, QSize size, QSize drawn, qreal ratio, const QColor& ground) {
    QByteArray bytes;
    QImage prepared = preparedPicture(key, drawn * ratio, ground, bytes);
    if (prepared.isNull()) return {};
    prepared.setDevicePixelRatio(ratio);
    QImage image = groundImage(size, ratio, ground);
    QPainter painter(&image);
    painter.drawImage(QPointF(0, 0), prepared);
    return image;
}

QString imageId(const std::string& key, QSize size, qreal ratio, const QColor& ground, bool ownSize) {
    return QStringLiteral("%1|%2x%3|%4|%5|%6")
        .arg(QString::fromStdString(key))
        .arg(size.width())
        .arg(size.height())
        .arg(ratio)
        .arg(ground.rgba())
        .arg(ownSize ? 1 : 0);
}

// Parsed drawings, one per key, kept for the life of the application (a key
// that has no drawing is remembered too, so it is looked for once).
class DrawingCache : public QObject {
public:
    explicit DrawingCache(QObject* parent) : QObject(parent) {}

    QSvgRenderer* renderer(const std::string& key) {
        QString k = QString::fromStdString(key);
        auto found = renderers_.constFind(k);
        if (found != renderers_.constEnd()) return found.value();
        QSvgRenderer* renderer = nullptr;
        QString path = QStringLiteral(":/art/") + k + QStringLiteral(".svg");
        if (!key.empty() && QFile::exists(path)) {
            renderer = new QSvgRenderer(path, this);
            if (!renderer->isValid()) {
                delete renderer;
                renderer = nullptr;
            }
        }
#ifndef NDEBUG
        if (!renderer && !key.empty()) qWarning("No artwork for the picture key \"%s\"", key.c_str());
#endif
        renderers_.insert(k, renderer);
        return renderer;
    }

    // The drawing as painted at one size on one ground, kept across windows:
    // rendering a drawing with many words takes longer than opening the window.
    // Null when the key has no drawing.
    const QImage* rendered(const std::string& key, QSize size, qreal ratio, const QColor& ground, bool ownSize) {
        const QString id = imageId(key, size, ratio, ground, ownSize);
        if (const QImage* found = images_.object(id)) return found;
        QImage image;
        if (auto started = pending_.find(id); started != pending_.end()) {
            image = started->second.get();
            pending_.erase(started);
        }
        if (image.isNull()) image = paint(key, size, ratio, ground, ownSize);
        if (image.isNull()) return nullptr;
        if (images_.insert(id, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes() / 1024)))
            return images_.object(id);
        // Larger than the whole cache: kept until the next one.
        last_ = std::move(image);
        return &last_;
    }

    // Starts painting a picture the build painted on a thread of its own, so
    // that it is ready when its window first paints.
    void prepare(const std::string& key, QSize size, qreal ratio, const QColor& ground) {
        const QString id = imageId(key, size, ratio, ground, false);
        if (images_.contains(id) || pending_.count(id)) return;
        const QString path = preparedPath(key, size * ratio, ground);
        if (ground.alpha() != 255 || !QResource(path).isValid()) return;
        pending_.emplace(id, std::async(std::launch::async, [key, size, ratio, ground] {
                                 return paintPrepared(key, size, size, ratio, ground);
                             }));
    }

    static DrawingCache& instance() {
        static QPointer<DrawingCache> cache;
        if (!cache) cache = new DrawingCache(QCoreApplication::instance());
        return *cache;
    }

private:
    QImage paint(const std::string& key, QSize size, qreal ratio, const QColor& ground, bool ownSize) {
        // The build has painted the large drawings at the sizes they are shown:
        // those are neither parsed nor rendered here.
        if (!ownSize) {
            QImage image = paintPrepared(key, size, size, ratio, ground);
            if (!image.isNull()) return image;
        }
        QSvgRenderer* drawing = renderer(key);
        if (!drawing) return {};
        // With its own size the drawing starts at the top-left corner and what lies beyond is cut.
        const QSize drawn = ownSize ? drawing->defaultSize() : size;
        if (ownSize) {
            QImage image = paintPrepared(key, size, drawn, ratio, ground);
            if (!image.isNull()) return image;
        }
        QImage image = groundImage(size, ratio, ground);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        drawing->render(&painter, QRectF(QPointF(0, 0), QSizeF(drawn)));
        return image;
    }

    QHash<QString, QSvgRenderer*> renderers_;
    QCache<QString, QImage> images_{48 * 1024};  // kilobytes
    QImage last_;
    std::map<QString, std::future<QImage>> pending_;
};

// The largest size not above the picture's own at which the words fit the area,
// wrapped at blanks when the picture is tall enough for more than one line.
QFont fittingFont(const QString& text, const QRect& area, double pointSize) {
    QFont font(QStringLiteral("Noto Sans Devanagari"));
    int flags = Qt::AlignCenter | Qt::TextWordWrap;
    QRect inner = area.adjusted(1, 1, -1, -1);
    for (int pixels = static_cast<int>(std::lround(pointSize * 96.0 / 72.0)); pixels > 5; --pixels) {
        font.setPixelSize(pixels);
        QRect needed = QFontMetrics(font).boundingRect(inner, flags, text);
        if (needed.width() <= inner.width() && needed.height() <= inner.height()) return font;
    }
    font.setPixelSize(5);
    return font;
}

void paintWords(QPainter& painter, const QRect& area, const assets::WordPicture& word) {
    painter.fillRect(area, rgb(word.back));
    QString text = fromView(word.hindi);
    painter.setFont(fittingFont(text, area, word.pointSize));
    painter.setPen(rgb(word.fore));
    painter.drawText(area.adjusted(1, 1, -1, -1), Qt::AlignCenter | Qt::TextWordWrap, text);
}

}  // namespace

ArtKind artKind(const std::string& key) {
    if (assets::findWordPicture(key)) return ArtKind::WordPicture;
    if (DrawingCache::instance().renderer(key)) return ArtKind::Drawing;
    return ArtKind::Missing;
}

void paintArt(QPainter& painter, const QRect& area, const std::string& key, const QColor& ground, bool ownSize) {
    if (const assets::WordPicture* word = assets::findWordPicture(key)) {
        paintWords(painter, area, *word);
        return;
    }
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QImage* drawn =
        area.isEmpty() ? nullptr : DrawingCache::instance().rendered(key, area.size(), ratio, ground, ownSize);
    if (drawn) {
        painter.drawImage(area.topLeft(), *drawn);
    } else {
        painter.fillRect(area, ground);
    }
}

void prepareArt(const std::string& key, QSize size, qreal ratio, const QColor& ground) {
    if (!size.isEmpty() && !assets::findWordPicture(key)) DrawingCache::instance().prepare(key, size, ratio, ground);
}

bool isWordPicture(const std::string& key) { return assets::findWordPicture(key) != nullptr; }

}  // namespace qtui
