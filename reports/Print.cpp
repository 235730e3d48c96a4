// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/Print.h"

#include "calculators/Amortization.h"
#include "calculators/ClosingCosts.h"
#include "calculators/LoanSpread.h"
#include "calculators/Prepayment.h"
#include "calculators/Qualifier.h"
#include "calculators/Refinance.h"
#include "calculators/Workspace.h"
#include "common/Mask.h"
#include "common/TextForms.h"
#include "reports/QrHsp.h"
#include "reports/QrPpc.h"
#include "reports/QrRvb.h"
#include "reports/Qrcalc.h"
#include "reports/Qrchart.h"
#include "reports/Qrgfe.h"
#include "reports/Qrgrid.h"
#include "widgets/NumericEdit.h"
#include "widgets/StringGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

#include <stdexcept>

namespace pellatra {

using namespace report;

namespace {

template <class Page> Page& pageOf(Workspace& ws, const char* pageId)
{
    if (auto* p = qobject_cast<Page*>(ws.page(QLatin1String(pageId))))
        return *p;
    throw std::logic_error(std::string("no calculator page ") + pageId);
}

// The figures a report shows that no scenario line holds, each from its
// page's own accessor.
struct PageFigure {
    const char* name;
    double (*read)(Workspace& ws);
};

const PageFigure kPageFigures[] = {
    {"edtTotalPaid", [](Workspace& ws) { return pageOf<LoanSpreadPage>(ws, "LS").totalPaid(); }},
    {"edtInterestPaid",
     [](Workspace& ws) { return pageOf<LoanSpreadPage>(ws, "LS").interestPaid(); }},
    {"edtPPCExtraAmount",
     [](Workspace& ws) { return pageOf<PrepaymentPage>(ws, "PPC").extraAmount(); }},
    {"edtSellerPaid",
     [](Workspace& ws) { return pageOf<ClosingCostsPage>(ws, "ECC").sellerPaid(); }},
    {"edtOriginationFee",
     [](Workspace& ws) { return pageOf<ClosingCostsPage>(ws, "ECC").originationFee(); }},
    {"edtCalculatedHousingRatio",
     [](Workspace& ws) { return pageOf<QualifierPage>(ws, "MQ").calculatedHousingRatio(); }},
    {"edtCalculatedDebtRatio",
     [](Workspace& ws) { return pageOf<QualifierPage>(ws, "MQ").calculatedDebtRatio(); }},
};

// A figure the report tables name: from the document when a scenario line
// holds it, else from its page. A name neither knows is a programming error.
double valueOf(Workspace& ws, const char* name)
{
    if (const int line = scenarioLineOf(QLatin1String(name)))
        return ws.document().number(line);
    for (const PageFigure& f : kPageFigures)
        if (qstrcmp(f.name, name) == 0)
            return f.read(ws);
    throw std::logic_error(std::string("no report figure ") + name);
}

// A document figure as its field shows it.
QString shownText(Workspace& ws, const char* name)
{
    const int line = scenarioLineOf(QLatin1String(name));
    if (!line || !scenarioLines()[line - 1].picture)
        throw std::logic_error(std::string("no scenario field ") + name);
    return maskText(parseMask(QString::fromLatin1(scenarioLines()[line - 1].picture)),
                    ws.document().number(line), ws.locale());
}

void fillFromFields(Report& r, const std::vector<FieldText>& table, Workspace& frm,
                    const QLocale& loc)
{
    for (const FieldText& t : table)
        r.setText(QLatin1String(t.label), formatValue(valueOf(frm, t.field), t.form, loc));
}

// Hides the progress window however the preparation ends.
class ProgressScope {
public:
    ProgressScope(ProgressWindow& w, const QString& caption) : m_w(w), m_on(!caption.isEmpty())
    {
        if (m_on)
            m_w.begin(caption, QStringLiteral("Preparing pages…"));
    }
    ~ProgressScope()
    {
        if (m_on)
            m_w.end();
    }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    ProgressWindow& m_w;
    bool m_on;
};

} // namespace

PrintCenter::PrintCenter(Workspace& frm)
    : QObject(frm.dialogParent()), m_frm(frm),
      m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      m_amortization(std::make_unique<TQRAmortization>()),
      m_paymentChart(std::make_unique<TQRPaymentChart>()),
      m_prepayment(std::make_unique<TQrPrepaymentResults>()),
      m_goodFaith(std::make_unique<TQRGoodFaith>()), m_rentVsBuy(std::make_unique<TQRRentVsBuy>()),
      m_sellersProceeds(std::make_unique<TQRHomeSellersProceeds>()),
      m_calcs(std::make_unique<TQRCalcs>())
{
    setObjectName(QStringLiteral("PrintCenter"));
    // Layout positions are measured from the paper's edge.
    m_printer->setFullPage(true);
    m_progress = new ProgressWindow(frm.dialogParent());
}

PrintCenter::~PrintCenter() = default;

PrintCenter& PrintCenter::of(Workspace& frm)
{
    if (auto* pc =
            frm.dialogParent()->findChild<PrintCenter*>(QString(), Qt::FindDirectChildrenOnly))
        return *pc;
    return *new PrintCenter(frm);
}

TfrmPreview& PrintCenter::previewWindow()
{
    if (!m_preview)
        m_preview = new TfrmPreview(m_printer.get(), m_frm.dialogParent());
    return *m_preview;
}

QLocale PrintCenter::locale() const
{
    return static_cast<const CalcHost&>(m_frm).locale();
}

void PrintCenter::setPreviewHook(PreviewHook hook)
{
    m_hook = std::move(hook);
}

void PrintCenter::preview(Report& r)
{
    m_current = &r;
    m_lastProgressCaption = r.progressCaption;
    PreviewJob job;
    job.caption = r.caption();
    job.jobTitle = r.jobTitle;
    job.setup = pageSetupOf(*m_printer);
    {
        ProgressScope progress(*m_progress, m_showsProgress ? r.progressCaption : QString());
        job.pages = r.prepare(job.setup, QDateTime::currentDateTime(), locale());
    }
    if (m_hook)
        m_hook(job);
    else
        previewWindow().MyPreview(job);
}

void PrintAmortizer(Workspace& frm)
{
    PrintCenter& pc = PrintCenter::of(frm);
    TQRAmortization& r = pc.amortization();
    StringGrid* grid = frm.amortizationPage()->grid();
    r.gridRowCount = [grid] { return grid->rowCount(); };
    r.gridCell = [grid](int col, int row) { return grid->cell(col, row); };
    r.headerFigures = [&frm] {
        return std::array<QString, 4>{
            shownText(frm, "edtMortAmt"),
            shownText(frm, "edtIRate"),
            shownText(frm, "edtNumPmts"),
            shownText(frm, "edtAmortPayment"),
        };
    };
    pc.preview(r);
}

void PrintLSC(Workspace& frm)
{
    PrintCenter& pc = PrintCenter::of(frm);
    TQRPaymentChart& r = pc.paymentChart();
    LoanSpreadPage* page = frm.loanSpreadPage();
    StringGrid* grid = page->grid();
    r.locale = pc.locale();
    r.figures = [&frm, page] {
        TQRPaymentChart::Figures f;
        f.mode = page->rgCalculate()->itemIndex();
        f.loan = valueOf(frm, "edtLoan");
        f.rate = valueOf(frm, "edtInterest");
        f.term = valueOf(frm, "edtTerm");
        f.payment = valueOf(frm, "edtPayment");
        f.totalPaid = valueOf(frm, "edtTotalPaid");
        f.interestPaid = valueOf(frm, "edtInterestPaid");
        f.loanIncrement = page->LoanIncrementText();
        f.rateIncrement = page->RateIncrementText();
        f.paymentIncrement = page->PaymentIncrementText();
        return f;
    };
    r.gridRowCount = [grid] { return grid->rowCount(); };
    r.gridCell = [grid](int col, int row) { return grid->cell(col, row); };
    pc.preview(r);
}

void PrintPPC(Workspace& frm)
{
    PrintCenter& pc = PrintCenter::of(frm);
    TQrPrepaymentResults& r = pc.prepaymentResults();
    const QLocale loc = pc.locale();
    r.setText(QStringLiteral("qrlblPrepayDetails"),
              currencyText(valueOf(frm, "edtPPCExtraAmount"), loc) +
                  QStringLiteral(", applied to all payments,"));
    fillFromFields(r, TQrPrepaymentResults::fieldTexts(), frm, loc);
    pc.preview(r);
}

void PrintECC(Workspace& frm)
{
    PrintCenter& pc = PrintCenter::of(frm);
    TQRGoodFaith& r = pc.goodFaith();
    const QLocale loc = pc.locale();
    fillFromFields(r, TQRGoodFaith::fieldTexts(), frm, loc);
    r.setText(QStringLiteral("lblPQOFee"), QStringLiteral("Origination Fee  ") +
                                               formatValue(valueOf(frm, "edtEccOriginationPoints"),
                                                           TextForm::General3Percent, loc));
    r.setText(QStringLiteral("lblPQPoints"), QStringLiteral("Discount Points  ") +
                                                 formatValue(valueOf(frm, "edtEccDiscountPoints"),
                                                             TextForm::General3Percent, loc));
    const double monthly = valueOf(frm, "edtEccCMonthlyPayment");
    r.setText(QStringLiteral("lblPQTotalDebt"),
              currencyText(monthly + valueOf(frm, "edtECCDebt"), loc));
    const double funds =
        (valueOf(frm, "edtEccCDownPayment") + valueOf(frm, "edtEccCClosingCosts")) +
        valueOf(frm, "edtEccCEscrows");
    r.setText(QStringLiteral("lblTotalFundsToClose"), currencyText(funds, loc));
    r.setText(QStringLiteral("lblBuyerPaidTotal"),
              currencyText(funds - valueOf(frm, "edtSellerPaid"), loc));
    // As the page shows it: three decimals, or nothing where there is no rate.
    r.setText(QStringLiteral("lblPQAPR"), pageOf<ClosingCostsPage>(frm, "ECC").aprField()->text());
    pc.preview(r);
}

void PrintRVB(Workspace& frm)
{
    PrintCenter& pc = PrintCenter::of(frm);
    TQRRentVsBuy& r = pc.rentVsBuy();
    const QLocale loc = pc.locale();
    for (const TQRRentVsBuy::Line& l : TQRRentVsBuy::lines())
        r.setText(QLatin1String(l.value.label),
                  formatValue(valueOf(frm, l.value.field), l.value.form, loc));
    pc.preview(r);
}

void PrintHSP(Workspace& frm)
{
    PrintCenter& pc = PrintCenter::of(frm);
    TQRHomeSellersProceeds& r = pc.sellersProceeds();
    const QLocale loc = pc.locale();
    fillFromFields(r, TQRHomeSellersProceeds::fieldTexts(), frm, loc);
    r.setText(QStringLiteral("qrlblEstimatedClosingMonth"),
              frm.document().text(scenarioLineOf(QStringLiteral("cbHSPClosingMonth"))));
    pc.preview(r);
}

void PrintCalcs(Workspace& frm)
{
    const int kind = frm.state().CalcReportKind;
    if (kind != TQRCalcs::KindMQ && kind != TQRCalcs::KindBW && kind != TQRCalcs::KindRefi)
        return;
    PrintCenter& pc = PrintCenter::of(frm);
    TQRCalcs& r = pc.calcs();
    const QLocale loc = pc.locale();
    r.chooseKind(kind);
    fillFromFields(r, TQRCalcs::fieldTexts(kind), frm, loc);
    if (kind == TQRCalcs::KindRefi) {
        r.setText(QStringLiteral("qrlblWhenYouSell"),
                  pageOf<RefinancePage>(frm, "RC").sellLabel()->text() +
                      QStringLiteral(" your new loan will save you money as indicated below."));
        // The month as the page shows it: a number, or "never".
        auto* refi = qobject_cast<RefinancePage*>(frm.page(QStringLiteral("RC")));
        r.setText(QStringLiteral("qrEdtBreakEven"),
                  refi ? refi->breakEvenField()->text() : QString());
    }
    pc.preview(r);
}

void printSetup(Workspace& frm)
{
    PrintCenter& pc = PrintCenter::of(frm);
    QPrintDialog dlg(&pc.printer(), frm.dialogParent());
    dlg.setObjectName(QStringLiteral("dlgPrintSetup"));
    dlg.setWindowTitle(QStringLiteral("Print Setup"));
    dlg.setOption(QAbstractPrintDialog::PrintToFile, true);
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dlg.setOption(QAbstractPrintDialog::PrintSelection, false);
    dlg.exec();
}

} // namespace pellatra
