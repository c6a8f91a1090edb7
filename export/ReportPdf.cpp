#include "export/ReportPdf.h"

#include "common/DurableFile.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <QTextDocument>

namespace ReportPdf {

namespace {

// Far above any report the program prints; the printed file is read back whole.
constexpr qint64 kMaxPdfBytes = qint64(1) << 30;

}

void print(const QString& html, QPrinter& printer, const Page& page)
{
    if (page.marginMm >= 0)
        printer.setPageMargins(QMarginsF(page.marginMm, page.marginMm, page.marginMm, page.marginMm),
                               QPageLayout::Millimeter);
    QTextDocument document;
    document.setDefaultFont(QGuiApplication::font());
    if (!page.fullWidth) {
        document.setHtml(html);
        document.print(&printer);
        return;
    }
    // Laid out once, on the page at the printer's resolution, and drawn page
    // by page: no copy of the document and no second layout, as print() makes.
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    document.documentLayout()->setPaintDevice(&printer);
    document.setDocumentMargin(0);
    const QRectF area = printer.pageRect(QPrinter::DevicePixel);
    const double foot = QFontMetricsF(document.defaultFont(), &printer).height() * 2;
    const QSizeF size(area.width(), area.height() - foot);
    document.setPageSize(size);
    document.setHtml(html);
    const int pages = document.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !printer.newPage())
            return;
        const QRectF shown(0, i * size.height(), size.width(), size.height());
        painter.save();
        painter.setClipRect(QRectF(QPointF(0, 0), size));
        painter.translate(0, -shown.top());
        document.drawContents(&painter, shown);
        painter.restore();
        painter.setFont(document.defaultFont());
        painter.drawText(QRectF(0, size.height(), size.width(), foot), Qt::AlignRight | Qt::AlignBottom, QString::number(i + 1));
    }
    painter.end();
}

bool write(const QString& html, const QString& path, const QString& tempTemplate,
           const std::function<bool()>& allowed, const Page& page)
{
    if (path.isEmpty() || html.isEmpty() || !allowed())
        return false;
    const QString folder = QFileInfo(path).absolutePath();
    // Printed beside the target, never into it: a failed print must not
    // leave a half-written report where the old one was.
    QTemporaryFile temp(QDir(folder).filePath(tempTemplate));
    if (!temp.open())
        return false;
    temp.close();

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(temp.fileName());
    print(html, printer, page);
    if (printer.printerState() == QPrinter::Error || !allowed())
        return false;

    QByteArray bytes;
    if (!DurableFile::readBack(temp.fileName(), kMaxPdfBytes, bytes))
        return false;
    // No real report renders under 100 bytes; such a file is a failed print.
    // The printer reports no failed write: a full disk leaves a PDF cut short,
    // without its closing trailer.
    if (bytes.size() < 100 || !bytes.startsWith("%PDF-") || !bytes.trimmed().endsWith("%%EOF"))
        return false;

    DurableFile::Replacement target(path);
    // Access may have been withdrawn while the report was written out.
    return target.open() && target.write(bytes) && allowed() && target.commit();
}

}
