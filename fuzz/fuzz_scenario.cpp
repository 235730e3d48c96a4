// A scenario file's bytes as the main window's line buffer, read into one
// main window that lives as long as the process. A bad file may only end in
// the conversion error or the floating-point error that the window's error
// handler reports; anything else escaping is a fault.

#include "finance/FpError.h"
#include "fuzz/FuzzSupport.h"
#include "persistence/Scenario.h"
#include "shell/Main.h"

#include <QApplication>
#include <QPlainTextEdit>

using namespace pellatra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ensureApplication(true);
    static TfrmMain* frm = [] {
        auto* w = new TfrmMain;
        w->show();
        return w;
    }();
    // The first byte picks the page that shows, as the end of a read runs
    // the schedule or the spread grid only when their page is showing.
    static const char* const kPages[] = {"Menu", "Amort", "LS", "MQ"};
    try {
        if (size > 0) {
            const char* page = kPages[data[0] % 4];
            ++data;
            --size;
            // Entering a page calculates from what an earlier input left in
            // its fields, which may rightly fail as the user would see it.
            if (frm->activePageId() != QLatin1String(page))
                frm->gotoPage(QString::fromLatin1(page));
        }
        // Loaded as the Open command loads it: line breaks of any kind.
        ReadScenario(*frm, splitScenarioText(fuzz::latin1Text(data, size)));
    } catch (const ConversionError&) {
    } catch (const FloatingPointError&) {
    }
    QApplication::processEvents();
    return 0;
}
