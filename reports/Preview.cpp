#include "reports/Preview.h"

#include "common/EventGuard.h"
#include "widgets/WaitCursor.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace pellatra {

namespace {

constexpr int kToolbarHeight = 30;
constexpr int kPreviewHelpContext = 35;
constexpr int kArrowStep = 50;

} // namespace

ProgressWindow::ProgressWindow(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("frmProgress"));
    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("lblProgress"));
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    setFixedSize(320, 80);
}

void ProgressWindow::begin(const QString& caption, const QString& text)
{
    setWindowTitle(caption);
    findChild<QLabel*>(QStringLiteral("lblProgress"))->setText(text);
    if (parentWidget()) {
        const QRect p = parentWidget()->window()->frameGeometry();
        move(p.left() + (p.width() - width()) / 2, p.top() + (p.height() - height()) / 2);
    }
    show();
    repaint();
}

void ProgressWindow::end()
{
    hide();
}

TfrmPreview::TfrmPreview(QPrinter* printer, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_printer(printer)
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Print Preview - Pellatra"));

    m_toolbar = new QWidget(this);
    m_toolbar->setObjectName(QStringLiteral("pnlToolbar"));
    m_toolbar->setProperty("helpContext", kPreviewHelpContext);

    m_Label1 = new QLabel(QStringLiteral("Page 1 of 1"), m_toolbar);
    m_Label1->setObjectName(QStringLiteral("Label1"));
    m_Label1->setTextFormat(Qt::PlainText);
    m_Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_bbPrev =
        makeButton(QStringLiteral("bbPrev"), QString(), QStringLiteral("Display previous page"));
    m_bbPrev->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    m_bbPrev->setEnabled(false);
    m_bbNext = makeButton(QStringLiteral("bbNext"), QString(), QStringLiteral("Display next page"));
    m_bbNext->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    m_bbZoomOut = makeButton(QStringLiteral("bbZoomOut"), QStringLiteral(" Zoom &Out"),
                             QStringLiteral("Displays full page in window"));
    m_bbZoom100 = makeButton(QStringLiteral("bbZoom100"), QStringLiteral(" &100%"),
                             QStringLiteral("Displays page at actual size"));
    m_bbZoomIn = makeButton(QStringLiteral("bbZoomIn"), QStringLiteral(" Zoom &In"),
                            QStringLiteral("Fits width of page into window"));
    m_bbSavePdf = makeButton(QStringLiteral("bbSavePdf"), QStringLiteral(" &Save as PDF…"),
                             QStringLiteral("Save the document as a PDF file"));
    m_bbPrint = makeButton(QStringLiteral("bbPrint"), QStringLiteral(" &Print"),
                           QStringLiteral("Print the document"));
    m_bbClose = makeButton(QStringLiteral("bbClose"), QStringLiteral(" &Close"),
                           QStringLiteral("Close Print Preview"));

    connectGuarded(m_bbPrev, &QPushButton::clicked, this, [this] { bbPrevClick(); });
    connectGuarded(m_bbNext, &QPushButton::clicked, this, [this] { bbNextClick(); });
    connectGuarded(m_bbZoomOut, &QPushButton::clicked, this, [this] { bbZoomOutClick(); });
    connectGuarded(m_bbZoom100, &QPushButton::clicked, this, [this] { bbZoom100Click(); });
    connectGuarded(m_bbZoomIn, &QPushButton::clicked, this, [this] { bbZoomInClick(); });
    connectGuarded(m_bbPrint, &QPushButton::clicked, this, [this] { bbPrintClick(); });
    connectGuarded(m_bbSavePdf, &QPushButton::clicked, this, [this] { bbSavePdfClick(); });
    connectGuarded(m_bbClose, &QPushButton::clicked, this, [this] { bbCloseClick(); });

    m_QRPreview1 = new QPrintPreviewWidget(m_printer, this);
    m_QRPreview1->setObjectName(QStringLiteral("QRPreview1"));
    m_QRPreview1->setProperty("helpContext", kPreviewHelpContext);
    m_QRPreview1->setViewMode(QPrintPreviewWidget::SinglePageView);
    connect(m_QRPreview1, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* p) { guarded(this, [this, p] { paintRequested(p); }); });
    // The page follows the thumb while it is dragged.
    horizontalBar()->setTracking(true);
    verticalBar()->setTracking(true);

    m_progress = new ProgressWindow(this);

    // Key preview: the window sees every key before the control that has
    // the focus.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);

    resize(800, 600);
    layoutControls();
}

TfrmPreview::~TfrmPreview() = default;

QPushButton* TfrmPreview::makeButton(const QString& name, const QString& caption,
                                     const QString& hint)
{
    auto* b = new QPushButton(caption, m_toolbar);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setAutoDefault(false);
    return b;
}

QGraphicsView* TfrmPreview::view() const
{
    return m_QRPreview1->findChild<QGraphicsView*>();
}

QScrollBar* TfrmPreview::horizontalBar() const
{
    return view()->horizontalScrollBar();
}

QScrollBar* TfrmPreview::verticalBar() const
{
    return view()->verticalScrollBar();
}

void TfrmPreview::paintRequested(QPrinter* printer)
{
    QPainter painter;
    if (!painter.begin(printer))
        throw std::runtime_error("the preview surface cannot be painted");
    report::paintPages(painter, *printer, m_job.pages);
    painter.end();
}

void TfrmPreview::setJob(const PreviewJob& job)
{
    m_job = job;
    m_QRPreview1->updatePreview();
    gotoPage(1);
}

void TfrmPreview::MyPreview(const PreviewJob& job)
{
    setJob(job);
    exec();
}

int TfrmPreview::currentPage() const
{
    return m_QRPreview1->currentPage();
}

int TfrmPreview::pageCount() const
{
    return m_QRPreview1->pageCount();
}

double TfrmPreview::zoomFactor() const
{
    return m_QRPreview1->zoomFactor();
}

void TfrmPreview::layoutControls()
{
    const int w = width();
    m_toolbar->setGeometry(0, 0, w, kToolbarHeight);
    m_QRPreview1->setGeometry(0, kToolbarHeight, w, std::max(0, height() - kToolbarHeight));
    m_Label1->setGeometry(8, 2, 110, 26);
    m_bbPrev->setGeometry(122, 2, 30, 26);
    m_bbNext->setGeometry(154, 2, 30, 26);
    m_bbZoomOut->setGeometry(196, 2, 86, 26);
    m_bbZoom100->setGeometry(284, 2, 62, 26);
    m_bbZoomIn->setGeometry(348, 2, 86, 26);
    m_bbClose->setGeometry(w - 76, 2, 66, 26);
    m_bbPrint->setGeometry(w - 144, 2, 66, 26);
    m_bbSavePdf->setGeometry(w - 250, 2, 104, 26);
}

void TfrmPreview::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    layoutControls();
}

void TfrmPreview::FormActivate()
{
    // The window covers the screen's work area, whichever edge the desktop
    // keeps its panels on.
    QScreen* s = screen();
    if (!s)
        return;
    const QRect avail = s->availableGeometry();
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const QMargins decoration(client.left() - frame.left(), client.top() - frame.top(),
                              frame.right() - client.right(), frame.bottom() - client.bottom());
    const QRect target = avail.marginsRemoved(decoration);
    if (geometry() != target)
        setGeometry(target);
    layoutControls();
}

bool TfrmPreview::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        guarded(this, [this] { FormActivate(); });
    return QDialog::event(e);
}

void TfrmPreview::showEvent(QShowEvent* e)
{
    FormActivate();
    QDialog::showEvent(e);
    guarded(this, [this] { FormShow(); });
}

void TfrmPreview::FormShow()
{
    setWindowTitle(QStringLiteral("Print Preview - Pellatra"));
    setZoomMode(ZoomMode::Actual);
    // Changing the zoom recentres the page; a preview starts at its top.
    horizontalBar()->setValue(0);
    verticalBar()->setValue(0);
    updatePageLabel();
    m_bbNext->setEnabled(pageCount() > 1);
}

void TfrmPreview::updatePageLabel()
{
    m_Label1->setText(
        QStringLiteral("Page %1 of %2").arg(currentPage()).arg(std::max(1, pageCount())));
}

void TfrmPreview::gotoPage(int page)
{
    m_QRPreview1->setCurrentPage(page);
}

void TfrmPreview::bbPrevClick()
{
    if (currentPage() > 1)
        gotoPage(currentPage() - 1);
    updatePageLabel();
    m_bbNext->setEnabled(true);
    m_bbPrev->setEnabled(currentPage() > 1);
}

void TfrmPreview::bbNextClick()
{
    if (currentPage() < pageCount())
        gotoPage(currentPage() + 1);
    updatePageLabel();
    m_bbPrev->setEnabled(true);
    m_bbNext->setEnabled(currentPage() < pageCount());
}

double TfrmPreview::fitFactor(bool widthOnly) const
{
    // Zoom 1 shows the paper at its real size on the screen.
    const double dpi = m_QRPreview1->logicalDpiX();
    const QSizeF paper = m_printer->pageLayout().fullRectPoints().size() * (dpi / 72.0);
    const QSize area = view()->viewport()->size();
    if (paper.isEmpty() || area.isEmpty())
        return 1;
    const double w = area.width() / paper.width();
    const double h = area.height() / paper.height();
    return widthOnly ? w * 0.98 : std::min(w, h) * 0.95;
}

void TfrmPreview::setZoomMode(ZoomMode mode)
{
    m_zoomMode = mode;
    switch (mode) {
    case ZoomMode::Actual:
        m_QRPreview1->setZoomFactor(1.0);
        break;
    case ZoomMode::WholePage:
        m_QRPreview1->setZoomFactor(fitFactor(false));
        break;
    case ZoomMode::PageWidth:
        m_QRPreview1->setZoomFactor(fitFactor(true));
        break;
    }
    m_bbZoom100->setEnabled(mode != ZoomMode::Actual);
    m_bbZoomOut->setEnabled(mode != ZoomMode::WholePage);
    m_bbZoomIn->setEnabled(mode != ZoomMode::PageWidth);
}

void TfrmPreview::bbZoomOutClick()
{
    setZoomMode(ZoomMode::WholePage);
}

void TfrmPreview::bbZoom100Click()
{
    setZoomMode(ZoomMode::Actual);
}

void TfrmPreview::bbZoomInClick()
{
    setZoomMode(ZoomMode::PageWidth);
}

bool TfrmPreview::printerReady(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    return printer.isValid() && !QPrinterInfo::availablePrinters().isEmpty();
}

void TfrmPreview::bbPrintClick()
{
    if (!printerReady(*m_printer)) {
        QMessageBox::information(
            this, QStringLiteral("Print"),
            QStringLiteral("No printer is set up on this computer. Choose a printer with "
                           "File, Print Setup, or keep the report with \"Save as PDF…\"."));
        return;
    }
    {
        WaitCursor wait;
        m_printer->setDocName(m_job.jobTitle);
        m_progress->begin(windowTitle(), QStringLiteral("Printing report ") + m_job.jobTitle);
        QPainter painter;
        const bool started = painter.begin(m_printer);
        if (started) {
            report::paintPages(painter, *m_printer, m_job.pages);
            painter.end();
        }
        m_progress->end();
        if (!started)
            throw std::runtime_error("the printer could not be started");
    }
    close();
}

void TfrmPreview::bbSavePdfClick()
{
    const QString name = QFileDialog::getSaveFileName(this, QStringLiteral("Save as PDF"),
                                                      m_job.caption + QStringLiteral(".pdf"),
                                                      QStringLiteral("PDF files (*.pdf)"));
    if (name.isEmpty())
        return;
    bool written = false;
    {
        WaitCursor wait;
        written = report::writePdf(name, m_job.caption, m_job.pages, m_job.setup);
    }
    if (!written)
        QMessageBox::information(this, QStringLiteral("Save as PDF"),
                                 QStringLiteral("The file \"%1\" could not be written.")
                                     .arg(QDir::toNativeSeparators(name)));
}

void TfrmPreview::bbCloseClick()
{
    close();
}

void TfrmPreview::FormClose()
{
    gotoPage(1);
    updatePageLabel();
    m_bbPrev->setEnabled(false);
    horizontalBar()->setValue(0);
    verticalBar()->setValue(0);
}

void TfrmPreview::done(int r)
{
    guarded(this, [this] { FormClose(); });
    QDialog::done(r);
}

bool TfrmPreview::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    const bool ctrlOnly = (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
    switch (key) {
    case Qt::Key_End:
    case Qt::Key_PageDown:
        if (key == Qt::Key_End || ctrlOnly) {
            if (m_bbNext->isEnabled()) {
                gotoPage(pageCount());
                updatePageLabel();
                m_bbPrev->setEnabled(true);
                m_bbNext->setEnabled(false);
            }
        } else if (m_bbNext->isEnabled()) {
            bbNextClick();
        }
        return true;
    case Qt::Key_Home:
    case Qt::Key_PageUp:
        if (key == Qt::Key_Home || ctrlOnly) {
            if (m_bbPrev->isEnabled()) {
                gotoPage(1);
                updatePageLabel();
                m_bbPrev->setEnabled(false);
                m_bbNext->setEnabled(pageCount() > 1);
            }
        } else if (m_bbPrev->isEnabled()) {
            bbPrevClick();
        }
        return true;
    case Qt::Key_Left:
        horizontalBar()->setValue(horizontalBar()->value() - kArrowStep);
        return true;
    case Qt::Key_Right:
        horizontalBar()->setValue(horizontalBar()->value() + kArrowStep);
        return true;
    case Qt::Key_Up:
        verticalBar()->setValue(verticalBar()->value() - kArrowStep);
        return true;
    case Qt::Key_Down:
        verticalBar()->setValue(verticalBar()->value() + kArrowStep);
        return true;
    default:
        return false;
    }
}

bool TfrmPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        bool taken = false;
        guarded(this, [&] { taken = FormKeyDown(k->key(), k->modifiers()); });
        if (taken)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmPreview::keyPressEvent(QKeyEvent* e)
{
    bool taken = false;
    guarded(this, [&] { taken = FormKeyDown(e->key(), e->modifiers()); });
    if (!taken)
        QDialog::keyPressEvent(e);
}

} // namespace pellatra
