// SPDX-License-Identifier: GPL-3.0-or-later
// A scenario file taken into one main window that lives as long as the
// process, as the Open command takes it: the lines stored, the document
// shown, the showing page recalculated. A file is taken whole or not at all:
// when the take fails, every figure, the state's lines, the current file and
// the caption must be as before.

#include "finance/FpError.h"
#include "fuzz/FuzzSupport.h"
#include "persistence/Scenario.h"
#include "shell/Main.h"

#include <QApplication>

#include <cstdlib>
#include <stdexcept>

using namespace pellatra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ensureApplication(true);
    static TfrmMain* frm = [] {
        auto* w = new TfrmMain;
        w->show();
        return w;
    }();
    // The first byte picks the page that shows, as the end of a take runs
    // the schedule or the spread grid only when their page is showing.
    static const char* const kPages[] = {"Menu", "Amort", "LS", "MQ"};
    if (size == 0)
        return 0;
    const char* page = kPages[data[0] % 4];
    ++data;
    --size;
    try {
        // Entering a page calculates from what an earlier input left in its
        // fields, which may rightly fail as the user would see it.
        if (frm->activePageId() != QLatin1String(page))
            frm->gotoPage(QString::fromLatin1(page));
    } catch (const FloatingPointError&) {
    }
    const QStringList before = WriteScenario(frm->state(), frm->document(), frm->locale());
    const QString fileBefore = frm->state().CurrentFileName;
    const QString captionBefore = frm->windowTitle();
    try {
        takeScenario(*frm, splitScenarioText(fuzz::latin1Text(data, size)),
                     QStringLiteral("fuzz.ktl"));
    } catch (const std::exception&) {
        if (WriteScenario(frm->state(), frm->document(), frm->locale()) != before ||
            frm->state().CurrentFileName != fileBefore || frm->windowTitle() != captionBefore)
            std::abort(); // a refused file left some of itself behind
    }
    QApplication::processEvents();
    return 0;
}
