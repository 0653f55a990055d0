#pragma once
// Prints a screen's window as it is shown: its client area, grabbed from the
// screen's window, to the default printer at once, scaled to fit the page.
#include <QString>

#include "forms/ports.h"

namespace qtui {

class FrontEnd;

class QtPrinter : public forms::PrinterPort {
public:
    explicit QtPrinter(const FrontEnd& frontEnd) : frontEnd_(frontEnd) {}

    std::optional<std::string> print(const forms::Screen& screen) override;

    // Prints into this PDF file instead of the default printer (tests).
    void setOutputFile(const QString& pdfPath) { outputFile_ = pdfPath; }

private:
    const FrontEnd& frontEnd_;
    QString outputFile_;
};

}  // namespace qtui
