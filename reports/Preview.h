#pragma once

// The print preview window: one prepared page at a time, zoomed and
// scrolled, from which the user prints, saves a PDF or closes.

#include "reports/ReportEngine.h"

#include <QDialog>

class QGraphicsView;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QScrollBar;

namespace pellatra {

// What one preview shows: a report's prepared pages and how to name them.
struct PreviewJob {
    QString caption;  // the report's own caption; names a saved PDF
    QString jobTitle; // what the printer queue shows
    QList<report::PreparedPage> pages;
    report::PageSetup setup;
};

// A small window that says what the report engine is busy with.
class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProgressWindow(QWidget* parent = nullptr);
    // Shows the window with that caption and text, painted at once, since
    // the work it announces keeps the event loop busy until end().
    void begin(const QString& caption, const QString& text);
    void end();
};

class TfrmPreview : public QDialog {
    Q_OBJECT
public:
    enum class ZoomMode { Actual, WholePage, PageWidth };

    // The pages are previewed and printed on printer, which the window
    // does not own.
    explicit TfrmPreview(QPrinter* printer, QWidget* parent = nullptr);
    ~TfrmPreview() override;

    // Takes a job's pages; the window then shows them from page 1.
    void setJob(const PreviewJob& job);
    const PreviewJob& job() const { return m_job; }
    // Shows the job modally; returns when the window is closed.
    void MyPreview(const PreviewJob& job);

    int currentPage() const;
    int pageCount() const;
    ZoomMode zoomMode() const { return m_zoomMode; }
    double zoomFactor() const;
    QScrollBar* horizontalBar() const;
    QScrollBar* verticalBar() const;
    QPrintPreviewWidget* surface() const { return m_QRPreview1; }

    void FormShow();
    void FormActivate();
    void FormClose();
    void bbPrevClick();
    void bbNextClick();
    void bbZoomOutClick();
    void bbZoom100Click();
    void bbZoomInClick();
    void bbPrintClick();
    void bbSavePdfClick();
    void bbCloseClick();
    // The keys of the window; true when the key was taken.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);

    // Whether printing on printer can reach a device: a file target with a
    // name, or a native printer that the system knows.
    static bool printerReady(const QPrinter& printer);

    void done(int r) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void paintRequested(QPrinter* printer);
    void updatePageLabel();
    void gotoPage(int page);
    void setZoomMode(ZoomMode mode);
    double fitFactor(bool widthOnly) const;
    QGraphicsView* view() const;
    void layoutControls();
    QPushButton* makeButton(const QString& name, const QString& caption, const QString& hint);

    QPrinter* m_printer;
    PreviewJob m_job;
    ZoomMode m_zoomMode = ZoomMode::Actual;
    QWidget* m_toolbar = nullptr;
    QLabel* m_Label1 = nullptr;
    QPushButton* m_bbPrev = nullptr;
    QPushButton* m_bbNext = nullptr;
    QPushButton* m_bbZoomOut = nullptr;
    QPushButton* m_bbZoom100 = nullptr;
    QPushButton* m_bbZoomIn = nullptr;
    QPushButton* m_bbPrint = nullptr;
    QPushButton* m_bbSavePdf = nullptr;
    QPushButton* m_bbClose = nullptr;
    QPrintPreviewWidget* m_QRPreview1 = nullptr;
    ProgressWindow* m_progress = nullptr;
};

} // namespace pellatra
