// The artwork of the soil health card and of Palvera's start screen: every word
// the card shows has its picture, every drawing loads at its size, and each is
// saved as a PNG for a person to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QString>
#include <QSvgRenderer>
#include <cmath>
#include <string>

#include "assets/word_pictures.h"
#include "qtui/art.h"

namespace {

// A string_view need not end in a null character, so the length goes along with the pointer.
QString fromView(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// SHC_SCREENSHOT_DIR has to be a string literal, as it is joined to the folder name at compile
// time. mkpath creates missing parent folders and also succeeds when the folder is already there,
// so this can be called for every picture saved.
QString screenshotDir() {
    QString dir = QStringLiteral(SHC_SCREENSHOT_DIR "/card-artwork");
    QDir().mkpath(dir);
    return dir;
}

// One expected entry: the key used for the lookup and the English name the table must give for it.
struct Word {
    const char* key;
    const char* english;
};

// The word pictures the card's result pictures and overlays name.
constexpr Word kCardWords[] = {
    {"word/very-low", "very low"},
    {"word/low", "low"},
    {"word/medium", "medium"},
    {"word/high", "high"},
    {"word/very-high", "very high"},
    {"word/ph-neutral", "neutral"},
    {"word/ph-slightly-acidic", "slightly acidic"},
    {"word/ph-acidic", "acidic"},
    {"word/ph-strongly-acidic", "strongly acidic"},
    {"word/ph-very-strongly-acidic", "very strongly acidic"},
    {"word/ph-slightly-alkaline", "slightly alkaline"},
    {"word/ph-alkaline", "alkaline"},
    {"word/ph-strongly-alkaline", "strongly alkaline"},
    {"word/ph-very-strongly-alkaline", "very strongly alkaline"},
    {"word/ec-normal", "normal"},
    {"word/ec-slightly-saline", "slightly saline"},
    {"word/ec-saline", "saline"},
    {"word/ec-highly-saline", "highly saline"},
    {"word/ec-very-highly-saline", "very highly saline"},
    {"word/fym-4t", "4 t/ha farmyard manure"},
    {"word/biofertilizer", "Rhizobium, PSB, Azotobacter"},
    {"word/lime", "lime"},
    {"word/gypsum", "gypsum"},
    {"word/zn-10kg", "10 kg zinc sulphate"},
    {"word/zn-25kg", "25 kg zinc sulphate"},
    {"word/zn-15kg", "15 kg zinc sulphate"},
    {"word/zn-7.5kg", "7.5 kg zinc sulphate"},
    {"word/sufficient", "sufficient quantity"},
    {"word/s-5kg", "5 kg sulphur"},
    {"word/s-10kg", "10 kg sulphur"},
    {"word/s-7.5kg", "7.5 kg sulphur"},
    {"word/b-0.2", "0.2 % borax"},
    {"word/b-0.1", "0.1 % borax"},
    {"word/b-0.05", "0.05 % borax"},
    {"word/fe-1", "1 % FeSO4 + 0.5 % lime"},
    {"word/fe-0.75", "0.75 % FeSO4 + 0.5 % lime"},
    {"word/fe-0.5", "0.5 % FeSO4 + 0.5 % lime"},
    {"word/mn-1", "1 % MnSO4 + 0.25 lime"},
    {"word/mn-0.75", "0.75 % MnSO4 + 0.25 lime"},
    {"word/mn-0.5", "0.5 % MnSO4 + 0.25 % lime"},
    {"word/cu-0.1", "0.1 % CuSO4 + 0.05 % lime"},
    {"word/cu-0.075", "0.075 % CuSO4 + 0.05 % lime"},
    {"word/cu-0.05", "0.05 % CuSO4 + 0.05 % lime"},
    {"word/iys-2015", "International Year of Soils 2015"},
    {"word/soil-colour", "soil colour"},
};

// Both ends of the Unicode block count. Digits such as 5, the per cent sign and Latin letters lie
// outside it and give false.
bool isDevanagari(char32_t c) { return c >= 0x0900 && c <= 0x097F; }

// Relative luminance and contrast ratio as the web's accessibility guidelines
// define them.
double luminance(std::uint32_t rgb) {
    // Turns one 0 to 255 channel into linear light: 0 gives 0 and 255 gives 1. Dark values take
    // the straight branch, the others the power curve.
    auto channel = [](std::uint32_t v) {
        double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // Red is in bits 16 to 23, green in 8 to 15, blue in 0 to 7; higher bits are masked away. The
    // weights add up to 1, so white has luminance 1 and black 0.
    return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

// The order of the colours does not matter, because the lighter one is put on top. Equal colours
// give 1; black and white give 1.05 / 0.05 = 21. The added 0.05 also keeps the divisor above zero
// for black.
double contrast(std::uint32_t a, std::uint32_t b) {
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(CardWordPictures, EveryWordOfTheCardHasItsHindiPictureAndEnglishName) {
    for (const Word& w : kCardWords) {
        SCOPED_TRACE(w.key);
        const assets::WordPicture* picture = assets::findWordPicture(w.key);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->english, w.english);
        QString hindi = fromView(picture->hindi);
        ASSERT_FALSE(hindi.trimmed().isEmpty());
        bool hasDevanagari = false;
        // One Devanagari character is enough, so a picture may mix Hindi with digits, units or
        // formulas.
        for (char32_t c : hindi.toUcs4()) hasDevanagari = hasDevanagari || isDevanagari(c);
        EXPECT_TRUE(hasDevanagari) << hindi.toStdString();
        EXPECT_GT(picture->pointSize, 5.0);
    }
}

// Compares the table with kCardWords in both directions: the loop reports repeated and unexpected
// keys by name, and the last comparison also fails when an expected key is missing. A new word
// therefore has to be added to both lists.
TEST(CardWordPictures, KeysAreUniqueAndEveryTableEntryIsOneOfTheCardsWords) {
    QSet<QString> expected;
    for (const Word& w : kCardWords) expected.insert(QString::fromUtf8(w.key));
    QSet<QString> seen;
    for (const assets::WordPicture& w : assets::cardWordPictures()) {
        QString key = fromView(w.key);
        EXPECT_FALSE(seen.contains(key)) << key.toStdString() << " twice";
        EXPECT_TRUE(expected.contains(key)) << key.toStdString() << " is not a word of the card";
        seen.insert(key);
    }
    EXPECT_EQ(seen, expected);
}

TEST(CardWordPictures, WordsStandOutFromTheirGround) {
    for (const assets::WordPicture& w : assets::cardWordPictures()) {
        SCOPED_TRACE(std::string(w.key));
        // The limit itself passes. Grey 0x767676 on white, for example, has a ratio of about 4.54
        // and is just dark enough.
        EXPECT_GE(contrast(w.fore, w.back), 4.5);
    }
}

TEST(CardWordPictures, TheDevanagariFontDrawsEveryLetterOfTheCard) {
    // Checked before the font is used, because QFont quietly takes another family when the named
    // one is absent, and the metrics would then describe that substitute.
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("Noto Sans Devanagari")));
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
    QFont font(QStringLiteral("Noto Sans Devanagari"));
    QFontMetrics metrics(font);
    for (const assets::WordPicture& w : assets::cardWordPictures()) {
        for (char32_t c : fromView(w.hindi).toUcs4()) {
            // Only the Hindi letters are asked of this font; spaces, digits and Latin letters in
            // the same text are passed over.
            if (!isDevanagari(c)) continue;
            EXPECT_TRUE(metrics.inFontUcs4(c)) << std::string(w.key) << " U+" << std::hex << static_cast<unsigned>(c);
        }
    }
}

// An embedded drawing and the size it must declare, both as its default size and as a view box
// starting at 0,0.
struct Drawing {
    const char* resource;
    int width, height;
};

constexpr Drawing kDrawings[] = {
    {":/art/card/template.svg", 962, 730},
    {":/art/card/fertilizer-table.svg", 681, 401},
    {":/art/card/iys-logo.svg", 73, 145},
    {":/art/district/splash-banner.svg", 940, 110},
    {":/art/district/splash-panel.svg", 880, 300},
    {":/art/district/splash-soil-doctor.svg", 330, 230},
    {":/art/district/splash-ploughing.svg", 330, 230},
};

// A drawing that draws something has many colours; a blank or failed one has one.
int distinctColours(const QImage& image) {
    // Reads every third pixel in both directions to save time: a 962 by 730 image needs 321 * 244
    // = 78324 reads instead of about 700000. Details thinner than three pixels can be missed, so
    // the result is a lower bound.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

// Makes a flat file name from a resource path: ":/art/card/iys-logo.svg" becomes
// "card-iys-logo.png" in the screenshot folder. The folder stays in the name, which keeps drawings
// of the same name in different folders apart.
QString pngName(const char* key) {
    QString name = QString::fromUtf8(key);
    name.remove(QStringLiteral(":/art/"));
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QStringLiteral(".svg"), QString());
    return screenshotDir() + QLatin1Char('/') + name + QStringLiteral(".png");
}

TEST(CardDrawings, EachLoadsAtItsSizeAndIsSavedForALook) {
    for (const Drawing& d : kDrawings) {
        SCOPED_TRACE(d.resource);
        QSvgRenderer renderer{QString::fromUtf8(d.resource)};
        ASSERT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.defaultSize(), QSize(d.width, d.height));
        EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, d.width, d.height));

        QImage image(d.width, d.height, QImage::Format_ARGB32);
        // The marker ground: whatever the drawing leaves unpainted stays magenta, which the corner
        // checks below look for.
        image.fill(Qt::magenta);
        QPainter painter(&image);
        renderer.render(&painter);
        // Painting is finished before the pixels are read and the image is saved.
        painter.end();
        EXPECT_GT(distinctColours(image), 8);
        // The drawings fill their whole place: no magenta shows at the corners.
        for (QPoint corner : {QPoint(0, 0), QPoint(d.width - 1, 0), QPoint(0, d.height - 1), QPoint(d.width - 1, d.height - 1)})
            EXPECT_NE(image.pixel(corner), QColor(Qt::magenta).rgb()) << corner.x() << "," << corner.y();
        EXPECT_TRUE(image.save(pngName(d.resource)));
    }
}

TEST(CardDrawings, WordPicturesAreSavedAtTheirCardSizes) {
    struct Sample {
        const char* key;
        int width, height;
    };
    constexpr Sample samples[] = {
        {"word/ph-very-strongly-alkaline", 137, 17},
        {"word/cu-0.075", 193, 17},
        {"word/iys-2015", 105, 97},
        {"word/soil-colour", 81, 25},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.key);
        // Twice the size, so the letters can be read in the saved picture.
        QImage image(s.width * 2, s.height * 2, QImage::Format_ARGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        // paintArt still gets the card's own size, while the painter doubles it: 137 by 17 fills
        // the 274 by 34 pixels of the image.
        painter.scale(2, 2);
        qtui::paintArt(painter, QRect(0, 0, s.width, s.height), s.key, Qt::white);
        painter.end();
        // Leftover magenta and one flat ground would make two colours, so a third means that
        // something more was drawn.
        EXPECT_GT(distinctColours(image), 2);
        // Only the slash is replaced, so "word/cu-0.075" becomes "word-cu-0.075" and keeps its
        // dot.
        QString name = QString::fromUtf8(s.key).replace(QLatin1Char('/'), QLatin1Char('-'));
        EXPECT_TRUE(image.save(screenshotDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
    }
}

}  // namespace
