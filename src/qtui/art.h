#pragma once
// Paints the artwork a picture control names: a word picture from the table of
// word pictures, or else the drawing ":/art/<key>.svg". A key that names neither
// paints the control's back colour alone.
#include <QColor>
#include <QRect>
#include <QSize>
#include <string>

class QPainter;

namespace qtui {

enum class ArtKind { WordPicture, Drawing, Missing };

ArtKind artKind(const std::string& key);
// Starts painting, on a thread of its own, a drawing that the build painted at
// this size, so that its window's first paint finds it ready.
void prepareArt(const std::string& key, QSize size, qreal ratio, const QColor& ground);
// Without looking for a drawing.
bool isWordPicture(const std::string& key);

// Fills `area` with the artwork of `key`; `ground` is painted first, and alone
// when the key has no artwork. With `ownSize` a drawing keeps the size it declares
// and starts at the area's top-left corner; what lies beyond the area is not painted.
void paintArt(QPainter& painter, const QRect& area, const std::string& key, const QColor& ground,
              bool ownSize = false);

}  // namespace qtui
