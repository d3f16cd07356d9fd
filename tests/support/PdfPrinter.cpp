/*
 * Redirects print jobs to numbered PDF files in a temporary folder, and reads them back by running
 * poppler's command-line tools. A failing tool throws with its error output.
 */
#include "support/PdfPrinter.h"

#include "platform/spread/Printer.h"

#include <QProcess>
#include <QRegularExpression>

#include <stdexcept>

namespace qv::test {
namespace {

QByteArray OutputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits without a time limit; a program that cannot start also ends up here.
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " failed: " + process.readAllStandardError().toStdString());
    return process.readAllStandardOutput();
}

} // namespace

PdfPrinter::PdfPrinter()
{
    // Each job that gets a file raises the count, so the first is 0.pdf; an unusable printer gives
    // an empty name and counts nothing. The function holds `this`, so the destructor must take it
    // back.
    InterceptPrinter([this] { return usable ? File(jobs_++) : QString(); });
}

PdfPrinter::~PdfPrinter()
{
    InterceptPrinter({});
}

QString PdfPrinter::File(int job) const
{
    return folder_.filePath(QString::number(job) + ".pdf");
}

QStringList PdfPrinter::Pages(int job) const
{
    QStringList pages = QString(OutputOf("pdftotext", {"-layout", File(job), "-"})).remove(' ').split('\f');
    // pdftotext ends every page with a form feed, so two pages split into three pieces, the last
    // one empty.
    pages.removeLast();
    return pages;
}

QRectF PdfPrinter::PlaceOf(const QString& word, int job) const
{
    // The closing "<" makes the whole word match, so "12" does not find "123".
    const QRegularExpression box(R"re(xMin="(\S+)" yMin="(\S+)" xMax="(\S+)" yMax="(\S+)">)re" +
                                 QRegularExpression::escape(word) + '<');
    const auto match = box.match(OutputOf("pdftotext", {"-bbox", File(job), "-"}));
    if (!match.hasMatch())
        throw std::runtime_error("not printed: " + word.toStdString());
    const auto number = [&](int index) { return match.captured(index).toDouble(); };
    return {QPointF(number(1), number(2)), QPointF(number(3), number(4))};
}

QImage PdfPrinter::Picture(int job) const
{
    return QImage::fromData(OutputOf("pdftoppm", {"-r", "96", "-singlefile", File(job)}));
}

} // namespace qv::test
