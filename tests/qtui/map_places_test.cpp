// The two maps with buttons on them: Palvera's district menu and Tendrik's state
// map. Every button stands over its own district or state in the drawing, and
// every name the drawing writes lies inside its own shape.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <map>
#include <set>

#include "allindia/tendrik.h"
#include "district/palvera.h"
#include "forms/recording_ports.h"
#include "qtui/session.h"

namespace {

// Each shape of a drawing as a mask of the drawing's size: which pixels it covers.
class Shapes {
public:
    // The renderer draws a shape by id but gives no list of ids, so the drawing is read a second
    // time as XML to collect them. Both lists keep the order of the drawing.
    explicit Shapes(const QString& path) : renderer_(path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            const QString id = xml.attributes().value(QLatin1String("id")).toString();
            // An element without an id cannot be drawn on its own, so it takes no part.
            if (id.isEmpty()) continue;
            if (xml.name() == QLatin1String("path")) shapes_.push_back(id);
            if (xml.name() == QLatin1String("text") && id.startsWith(QLatin1String("name-"))) names_.push_back(id);
        }
    }

    bool has(const QString& id) const { return std::find(shapes_.begin(), shapes_.end(), id) != shapes_.end(); }
    const std::vector<QString>& shapes() const { return shapes_; }
    const std::vector<QString>& names() const { return names_; }
    QRectF bounds(const QString& id) const { return renderer_.boundsOnElement(id); }

    // Draws a shape once and keeps the mask, because share() asks for it again at every pixel. The
    // reference stays good while other masks are added, since a std::map does not move its
    // entries.
    const QImage& mask(const QString& id) {
        auto found = masks_.find(id);
        if (found != masks_.end()) return found->second;
        QImage image(renderer_.defaultSize(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // The target rectangle puts the shape where it lies in the drawing; without it the shape
        // would be stretched over the whole image. The bounds count as pixels here, so the view
        // box and the default size must have the same scale.
        renderer_.render(&painter, id, renderer_.boundsOnElement(id));
        painter.end();
        return masks_[id] = image;
    }

    // A point off the image counts as not covered, and the bounds test must come before pixel().
    // Any alpha above zero is enough, so a faintly painted edge belongs to the shape.
    bool covers(const QString& id, QPointF at) {
        const QImage& image = mask(id);
        const QPoint p = at.toPoint();
        return image.rect().contains(p) && qAlpha(image.pixel(p)) > 0;
    }

    // The share of the rectangle that the shape covers.
    double share(const QString& id, const QRectF& area) {
        int in = 0, all = 0;
        // Takes one sample per pixel, starting half a pixel in: a button of 100 by 20 pixels gives
        // 2000 samples.
        for (double y = area.top() + 0.5; y < area.bottom(); y += 1.0)
            for (double x = area.left() + 0.5; x < area.right(); x += 1.0) {
                ++all;
                in += covers(id, QPointF(x, y)) ? 1 : 0;
            }
        // An empty rectangle has no samples and gives 0 instead of a division by zero.
        return all ? static_cast<double>(in) / all : 0;
    }

private:
    QSvgRenderer renderer_;
    std::vector<QString> shapes_, names_;
    std::map<QString, QImage> masks_;
};

struct MapButton {
    std::string id;
    QString caption;
    QRectF place;  // pixels on the map panel, which shows the drawing at its own size
};

// Reads the places from the screen's own controls, without opening a window. The screens must be
// registered before the switch. The result holds copies, so it outlives the program built here.
std::vector<MapButton> buttonsOn(const qtui::RegisterScreens& registerScreens, const std::string& screenId,
                                 const std::string& panel) {
    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program(messages, printer);
    registerScreens(program);
    program.switchTo(screenId);
    std::vector<MapButton> buttons;
    for (const forms::Control& c : program.current()->controls()) {
        // Only direct children of the panel count, because a control's place is relative to its
        // parent.
        if (c.kind != forms::Kind::Button || c.parent != panel) continue;
        // There are 15 twips to a pixel; dividing by 15.0 keeps the fraction, so 100 twips become
        // 6.67 pixels and not 6.
        buttons.push_back({c.id(), QString::fromStdString(c.text),
                           QRectF(c.left / 15.0, c.top / 15.0, c.width / 15.0, c.height / 15.0)});
    }
    return buttons;
}

// "SUNDARGARH -II" stands on "sundargarh", "Uttar Pradesh" on "uttar-pradesh".
QString shapeFor(QString caption, const std::map<QString, QString>& spellings) {
    caption = caption.trimmed();
    // The spelling is looked up before the suffix is cut and the case changed, so a key must equal
    // the whole trimmed caption.
    if (auto found = spellings.find(caption); found != spellings.end()) return found->second;
    const int part = caption.indexOf(QLatin1String(" -"));
    // In "SUNDARGARH -II" the mark is found at 10, which leaves "SUNDARGARH". A hyphen with no
    // space before it stays.
    if (part > 0) caption = caption.left(part);
    return caption.toLower().simplified().replace(QLatin1Char(' '), QLatin1Char('-'));
}

// The shape a name is written for: "name-west-bengal-2" names "west-bengal".
QString shapeNamed(const QString& nameId) {
    // Drops the five characters of "name-", which the constructor requires of every name it lists.
    QString shape = nameId.mid(5);
    if (shape.endsWith(QLatin1String("-2"))) shape.chop(2);
    return shape;
}

TEST(MapPlaces, EveryDistrictButtonAndNameLiesInItsDistrict) {
    Shapes map(QStringLiteral(":/art/district/odisha-map.svg"));
    const std::map<QString, QString> spellings = {{"JHARSHUGDA", "jharsuguda"}, {"NABRANGPUR", "nabarangpur"}};
    const std::set<std::string> offTheMap = {"Command39"};  // over the sea: the roles of nutrients
    const auto buttons = buttonsOn(district::registerPalvera, "Form1", "Picture1(2)");
    // Without a least number, an empty list would pass the loop below unchecked.
    ASSERT_GE(buttons.size(), 30u);
    for (const MapButton& b : buttons) {
        if (offTheMap.count(b.id)) continue;
        const QString shape = shapeFor(b.caption, spellings);
        ASSERT_TRUE(map.has(shape)) << b.id << " " << b.caption.toStdString();
        EXPECT_TRUE(map.covers(shape, b.place.center())) << b.caption.toStdString() << ": centre outside";
        // Of 2000 samples at least 1800 must fall in the district.
        EXPECT_GE(map.share(shape, b.place), 0.9) << b.caption.toStdString() << " spills over its neighbours";
    }
    ASSERT_EQ(map.names().size(), 30u);
    for (const QString& name : map.names()) {
        // One pixel comes off each side, so a name that just touches the boundary passes. A box
        // two pixels wide or high, or less, becomes empty and fails the next check.
        const QRectF box = map.bounds(name).adjusted(1, 1, -1, -1);
        ASSERT_FALSE(box.isEmpty()) << name.toStdString();
        for (QPointF p : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight(), box.center()})
            EXPECT_TRUE(map.covers(shapeNamed(name), p)) << name.toStdString() << " crosses its boundary";
    }
}

// States smaller than their buttons cannot hold them: each button covers more
// of its own state than of any other, with its centre inside it.
TEST(MapPlaces, EveryStateButtonStandsOverItsStateAndEveryNameInIt) {
    Shapes map(QStringLiteral(":/art/allindia/map/india.svg"));
    const std::map<QString, QString> spellings = {
        {"Tamilnadu", "tamil-nadu"}, {"Kerla", "kerala"}, {"Orissa", "odisha"}, {"Chattishgarh", "chhattisgarh"}};
    const auto buttons = buttonsOn(allindia::registerTendrik, "Form1", "Picture1(2)");
    // The exact count also makes the fixed index 8 further down valid.
    ASSERT_EQ(buttons.size(), 27u);
    for (const MapButton& b : buttons) {
        const QString shape = shapeFor(b.caption, spellings);
        ASSERT_TRUE(map.has(shape)) << b.id << " " << b.caption.toStdString();
        EXPECT_TRUE(map.covers(shape, b.place.center())) << b.caption.toStdString() << ": centre outside";
        const double own = map.share(shape, b.place);
        for (const QString& other : map.shapes()) {
            if (other == shape) continue;
            // A tie fails too. A share of 0.4 passes if no other shape has that much, so no fixed
            // minimum applies here.
            EXPECT_GT(own, map.share(other, b.place)) << b.caption.toStdString() << " lies more over " << other.toStdString();
        }
    }
    // The index follows the order of the controls on the screen, so a button added or moved ahead
    // of this one changes which is tested.
    EXPECT_GE(map.share("uttarakhand", buttons[8].place), 0.5) << buttons[8].caption.toStdString();
    ASSERT_GE(map.names().size(), 28u);
    for (const QString& name : map.names()) {
        const QRectF box = map.bounds(name);
        ASSERT_FALSE(box.isEmpty()) << name.toStdString();
        // Only the centre is tested, so a name may reach over the border of its state, unlike the
        // district names.
        EXPECT_TRUE(map.covers(shapeNamed(name), box.center())) << name.toStdString() << " lies outside its state";
    }
}

}  // namespace
