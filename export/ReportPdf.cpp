#include "export/ReportPdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTextDocument>

namespace ReportPdf {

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
    if (page.marginMm >= 0)
        printer.setPageMargins(QMarginsF(page.marginMm, page.marginMm, page.marginMm, page.marginMm),
                               QPageLayout::Millimeter);
    QTextDocument document;
    document.setDefaultFont(QGuiApplication::font());
    document.setHtml(html);
    document.print(&printer);
    if (printer.printerState() == QPrinter::Error || !allowed())
        return false;

    QFile printed(temp.fileName());
    if (!printed.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = printed.readAll();
    printed.close();
    // No real report renders under 100 bytes; such a file is a failed print.
    if (bytes.size() < 100 || !bytes.startsWith("%PDF-"))
        return false;

    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    // Access may have been withdrawn while the report was written out.
    if (target.write(bytes) != bytes.size() || !allowed()) {
        target.cancelWriting();
        return false;
    }
    return target.commit();
}

}
