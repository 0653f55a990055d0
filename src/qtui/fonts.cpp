#include "qtui/fonts.h"

#include <QStringList>
#include <cmath>
#include <string_view>

namespace qtui {

namespace {

struct FontMapping {
    std::string_view designed;  // as the screens name it, compared without case
    QStringList families;       // installed stand-ins, first choice first
    double scale;               // the stand-in runs wider than the original
};

const QStringList kSans = {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"), QStringLiteral("Sans Serif")};
const QStringList kSerif = {QStringLiteral("DejaVu Serif"), QStringLiteral("Noto Serif"), QStringLiteral("Serif")};

const FontMapping kMappings[] = {
    {"MS Sans Serif", kSans, 0.9},
    {"Microsoft Sans Serif", kSans, 0.9},
    {"Arial", kSans, 0.9},
    {"Tahoma", kSans, 0.9},
    {"Verdana", kSans, 0.85},
    {"Palatino Linotype", kSerif, 0.9},
    {"Times New Roman", kSerif, 0.9},
    {"Book Antiqua", kSerif, 0.9},
    {"Georgia", kSerif, 0.9},
};

// Folds ASCII letters only; other bytes must match exactly.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

QFont fontFor(const forms::Style& style) {
    QStringList families = kSans;
    double scale = 0.9;
    bool known = false;
    for (const FontMapping& m : kMappings) {
        if (sameName(m.designed, style.font)) {
            families = m.families;
            scale = m.scale;
            known = true;
            break;
        }
    }
    if (!known && !style.font.empty()) families.prepend(QString::fromStdString(style.font));
    QFont font;
    font.setFamilies(families);
    // Points at 96 dots per inch, the resolution the designs were laid out at.
    int pixels = static_cast<int>(std::lround(style.pointSize * 96.0 / 72.0 * scale));
    // 8 points give 9.6, rounded to 10 pixels; 4 points give 5, raised to the minimum of 6.
    font.setPixelSize(pixels < 6 ? 6 : pixels);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    return font;
}

}  // namespace qtui
