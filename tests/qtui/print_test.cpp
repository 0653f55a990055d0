// "PRINT OUTPUT" for real: a Tendrik screen goes through the Qt printer to the
// default printer (a CUPS-PDF queue, set up by scripts/start-printer) and comes
// out as a PDF file. And the failure path: a print that fails tells the user why
// and changes nothing on the screen.
#include <gtest/gtest.h>

#include <QPrinterInfo>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "allindia/tendrik.h"
#include "forms/program.h"
#include "forms/recording_ports.h"
#include "qt_harness.h"
#include "qtui/printer.h"

namespace fs = std::filesystem;

namespace {

std::string home() {
    const char* h = std::getenv("HOME");
    return h ? h : "";
}

// CUPS-PDF's output folders: its Out folder, in which ${HOME} stands for the
// home of the user who prints, and the folder for jobs it gives to no user.
std::vector<fs::path> pdfFolders() {
    std::string out = "${HOME}/PDF";
    std::string anonymous = "/var/spool/cups-pdf/ANONYMOUS";
    std::ifstream conf("/etc/cups/cups-pdf.conf");
    std::string key, value;
    for (std::string line; std::getline(conf, line);) {
        if (line.empty() || line[0] == '#') continue;
        auto blank = line.find_first_of(" \t");
        if (blank == std::string::npos) continue;
        key = line.substr(0, blank);
        value = line.substr(line.find_first_not_of(" \t", blank));
        if (key == "Out") out = value;
        if (key == "AnonDirName") anonymous = value;
    }
    for (const std::string placeholder : {"${HOME}", "$HOME"}) {
        auto at = out.find(placeholder);
        if (at != std::string::npos) out.replace(at, placeholder.size(), home());
    }
    return {fs::path(out), fs::path(anonymous)};
}

std::set<fs::path> pdfsIn(const std::vector<fs::path>& folders) {
    std::set<fs::path> found;
    for (const fs::path& folder : folders) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error))
            if (entry.path().extension() == ".pdf") found.insert(entry.path());
    }
    return found;
}

std::string head(const fs::path& file, std::size_t bytes) {
    std::ifstream in(file, std::ios::binary);
    std::string text(bytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(bytes));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

// The number of pages pdfinfo reads in the file; 0 when it reads none.
int pages(const fs::path& file) {
    std::string command = "pdfinfo '" + file.string() + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return 0;
    int count = 0;
    char line[512];
    while (fgets(line, sizeof line, pipe)) std::sscanf(line, "Pages: %d", &count);
    pclose(pipe);
    return count;
}

}  // namespace

TEST(Print, PrintOutputSendsTheStateMapToTheDefaultPrinter) {
    QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    ASSERT_FALSE(printer.isNull()) << "No default printer is set up. Run scripts/start-printer (./test.sh does) to "
                                      "add the CUPS-PDF queue and make it the default.";
    std::vector<fs::path> folders = pdfFolders();
    std::set<fs::path> before = pdfsIn(folders);

    qtharness::QtHarness app(allindia::registerTendrik, qtharness::Printing::ToPdf);
    // The harness prints into a file of its own; this test wants the default printer.
    auto* qtPrinter = dynamic_cast<qtui::QtPrinter*>(&app.program().printer());
    ASSERT_NE(qtPrinter, nullptr);
    qtPrinter->setOutputFile(QString());
    app.start("Form1");
    ASSERT_TRUE(app.click("Command4"));  // PRINT OUTPUT
    ASSERT_TRUE(app.messages().empty()) << app.messages().front().prompt;
    EXPECT_EQ(app.screen()->id(), "Form1");

    // The print service works on its own time: wait for the file, then for it to be whole.
    fs::path printed;
    for (int tick = 0; tick < 300 && printed.empty(); ++tick) {
        for (const fs::path& file : pdfsIn(folders))
            if (!before.count(file)) printed = file;
        if (printed.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_FALSE(printed.empty()) << "no new PDF appeared within 30 s in " << folders[0] << " or " << folders[1]
                                  << " (printer " << printer.printerName().toStdString() << ")";
    int pageCount = 0;
    for (int tick = 0; tick < 100 && pageCount == 0; ++tick) {
        pageCount = pages(printed);
        if (pageCount == 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(head(printed, 5), "%PDF-") << printed;
    EXPECT_EQ(pageCount, 1) << printed;
}

namespace {

struct FailingPrinter : ::testing::Test {
    forms::RecordingMessages messages;
    forms::RecordingPrinter printer;
    forms::Program program{messages, printer};
    void SetUp() override {
        allindia::registerTendrik(program);
        printer.failure = "no default printer is set up.";
    }
};

void expectUnchanged(const std::vector<forms::Control>& before, const forms::Screen& screen) {
    ASSERT_EQ(before.size(), screen.controls().size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i].text, screen.controls()[i].text) << before[i].id();
        EXPECT_EQ(before[i].shown, screen.controls()[i].shown) << before[i].id();
        EXPECT_EQ(before[i].items, screen.controls()[i].items) << before[i].id();
    }
}

}  // namespace

TEST_F(FailingPrinter, AFailedPrintSaysWhyAndLeavesTheScreenAsItWas) {
    struct Case {
        const char* screen;
        const char* chooseFirst;  // a click that changes the screen before it prints ("" for none)
        const char* printButton;
    };
    for (const Case& c : {Case{"Form1", "", "Command4"}, Case{"Form2", "Command3", "Command12"}}) {
        messages.shown.clear();
        printer.printed.clear();
        program.start(c.screen);
        forms::Screen& screen = *program.current();
        if (*c.chooseFirst) screen.click(c.chooseFirst);
        std::vector<forms::Control> before = screen.controls();
        screen.click(c.printButton);
        EXPECT_EQ(printer.printed, std::vector<std::string>{c.screen});
        ASSERT_EQ(messages.shown.size(), 1u) << c.screen;
        EXPECT_EQ(messages.shown[0].prompt, "The screen could not be printed: no default printer is set up. ");
        EXPECT_EQ(messages.shown[0].title, "PRINT OUTPUT");
        EXPECT_EQ(program.current(), &screen);
        expectUnchanged(before, screen);
    }
}
