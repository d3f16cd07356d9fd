#pragma once

#include <QImage>
#include <QRectF>
#include <QStringList>
#include <QTemporaryDir>

namespace qv::test {

/// The printer for as long as this lives. Jobs and pages count from 0, and are read back with poppler.
class PdfPrinter {
public:
    PdfPrinter();
    ~PdfPrinter();

    int Jobs() const { return jobs_; }

    /// The text of each page, line by line and without any blanks.
    QStringList Pages(int job = 0) const;

    /// Where a word first stands, in points.
    QRectF PlaceOf(const QString& word, int job = 0) const;

    /// The first page at 96 dots to the inch.
    QImage Picture(int job = 0) const;

    bool usable = true;

private:
    QString File(int job) const;

    QTemporaryDir folder_;
    int jobs_ = 0;
};

} // namespace qv::test
