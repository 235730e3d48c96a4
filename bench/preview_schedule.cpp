// SPDX-License-Identifier: GPL-3.0-or-later
// Process start to the first painted page of the 32,767-payment schedule's
// preview (566 pages), then quit: the whole process's time and peak memory,
// timed from outside. With --no-preview the same run stops after Calculate,
// so the difference is the preview's share. With --chart it opens the chart
// instead and quits once the chart has painted: the first chart of a run,
// the charts module loaded on the way.

#include "bench/FirstPaint.h"
#include "calculators/Amortization.h"
#include "reports/Preview.h"
#include "reports/Print.h"
#include "shell/Main.h"
#include "widgets/ChartWindow.h"
#include "widgets/NumericEdit.h"

#include <QAbstractScrollArea>
#include <QApplication>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationName(QStringLiteral("KTLV-bench"));
    pellatra::TfrmMain frm;
    frm.show();
    frm.gotoPage(QStringLiteral("Amort"));
    pellatra::AmortizationPage* page = frm.amortizationPage();
    page->field(QStringLiteral("edtMortAmt"))->setValue(100000);
    page->field(QStringLiteral("edtIRate"))->setValue(8.75);
    page->field(QStringLiteral("edtNumPmts"))->setValue(32767);
    page->CalcAmortization();
    QApplication::processEvents();
    if (argc > 1 && std::strcmp(argv[1], "--no-preview") == 0)
        return 0;
    if (argc > 1 && std::strcmp(argv[1], "--chart") == 0) {
        page->btnChartClick();
        pellatra::bench::AfterFirstPaint quit;
        qobject_cast<QAbstractScrollArea*>(page->chartWindow()->chartWidget())
            ->viewport()
            ->installEventFilter(&quit);
        return app.exec();
    }
    pellatra::TfrmPreview& preview = pellatra::PrintCenter::of(frm).previewWindow();
    if (argc > 1 && std::strcmp(argv[1], "--printer-only") == 0)
        return 0;
    pellatra::bench::AfterFirstPaint close(&preview);
    preview.surface()->viewport()->installEventFilter(&close);
    frm.Print();
    return 0;
}
