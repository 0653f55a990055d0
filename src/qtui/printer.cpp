/*
 * Grabs a screen's window as a picture and paints it on one page of the default printer or into a
 * PDF file. Nothing is returned on success, otherwise a sentence saying what failed.
 */
#include "qtui/printer.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

#include "qtui/front_end.h"

namespace qtui {

std::optional<std::string> QtPrinter::print(const forms::Screen& screen) {
    ScreenWindow* window = frontEnd_.windowOf(screen);
    if (!window) return std::string("the screen has no window on show.");
    std::unique_ptr<QPrinter> printer;
    if (outputFile_.isEmpty()) {
        QPrinterInfo target = QPrinterInfo::defaultPrinter();
        if (target.isNull()) return std::string("no default printer is set up.");
        printer = std::make_unique<QPrinter>(target, QPrinter::HighResolution);
    } else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(outputFile_);
    }
    printer->setDocName(window->windowTitle().isEmpty() ? QString::fromStdString(screen.id()) : window->windowTitle());
    QPixmap image = window->grab();
    // The orientation has to be settled before the painter begins, because the page size read
    // below follows from it. A square picture keeps the default orientation.
    if (image.width() > image.height()) printer->setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(printer.get())) {
        QString name = printer->printerName();
        return (name.isEmpty() ? QStringLiteral("the printer") : QStringLiteral("the printer ") + name)
                   .toStdString() +
               " did not accept the print.";
    }
    QRect page = painter.viewport();
    // The largest size that fits with the proportions kept: 800 by 600 on a page of 6000 by 4000
    // becomes 5333 by 4000, placed at the top left.
    QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(page.topLeft(), size), image);
    // Ended explicitly because the painter's destructor would end it too, but lose the result.
    if (!painter.end()) return std::string("the print could not be finished.");
    return std::nullopt;
}

}  // namespace qtui
