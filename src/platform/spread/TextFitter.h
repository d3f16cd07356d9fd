#pragma once

#include "platform/forms/FullStops.h"
#include "platform/forms/Look.h"

#include <QCache>
#include <QGlyphRun>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <map>
#include <tuple>
#include <vector>

class QPainter;

namespace qv {

/// Paper takes the letters' true shapes; the screen takes them snapped to its pixels.
enum class Medium { Screen, Paper };

/// A line of text, shaped and condensed for the room that it has.
struct FittedLine {
    QList<QGlyphRun> glyphs;
    QPointF origin;   ///< Where the baseline begins among the glyphs.
    double width = 0; ///< As drawn.
    QTransform shape; ///< Condenses or turns the glyphs.
    QString text;     ///< What it shows.
    /// On screen, drawn apart from the glyphs.
    QList<FullStop> fullStops = {};

    void Draw(QPainter& painter, QPointF baseline) const;
};

using FittedText = std::vector<FittedLine>;

/// Fits texts into cells. Shaping is most of the cost of painting a grid and cards repeat themselves, so it remembers
/// a bounded number of results.
class TextFitter {
public:
    struct Request {
        QString text;
        QString fontName;
        double points = 9;
        bool bold = false;
        int room = 0;      ///< In logical pixels.
        bool wrap = false; ///< Into as many lines as it takes to be read,
        int lines = 0;     ///< or so many at most.
        /// Of a text that wraps: its shorter forms, one of which it shows where it cannot show itself whole.
        QStringList shorter = {};
        /// Kept free at either side of a wrapped line of more than one character, so that neighbours read apart.
        int air = 0;
        bool operator==(const Request&) const = default;
    };

    explicit TextFitter(Medium medium);

    /// Valid until the next call. A text that cannot be read condensed to its room loses its end, unless it is a
    /// figure; a text that wraps breaks into more lines instead, and beyond its last line takes a shorter form or
    /// loses its end.
    const FittedText& Fit(Request request);

private:
    const TextFont& FontFor(const Request& request);

    Medium medium_;
    std::map<std::tuple<QString, double, bool>, TextFont> fonts_;
    QCache<Request, FittedText> fitted_;
    GlyphInks inks_;
};

size_t qHash(const TextFitter::Request& request, size_t seed = 0);

} // namespace qv
