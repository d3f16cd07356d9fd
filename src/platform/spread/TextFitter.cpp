#include "platform/spread/TextFitter.h"

#include "platform/spread/CaptionBreaks.h"
#include "platform/text/Text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

constexpr int kLongestText = 400;    ///< More than any column can show.
constexpr int kRemembered = 100'000; ///< In characters.
constexpr int kEntryCost = 10;

constexpr double kEndless = 1e6;

/// A number, a date, a time or a record: digits with signs, marks and units, but no word. It is never cut.
bool IsFigure(QStringView text)
{
    bool digit = false;
    for (const QChar character : text) {
        switch (character.script()) {
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
            return false;
        default:
            digit = digit || character.isDigit();
        }
    }
    return digit;
}

/// Lays out as much of the text as that width takes.
QTextLine FirstLine(QTextLayout& layout, double width)
{
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    layout.endLayout();
    return line;
}

/// In a few fixed steps, as Qt keeps rendered glyphs for only a few scales.
double SqueezeFor(double width, int room)
{
    if (width <= room)
        return 1;
    const double exact = room / width;
    return exact < kNarrowestText ? exact : std::max(std::floor(exact * 16) / 16, kNarrowestText);
}

/// The length of the longest beginning, in whole characters, that can be read in the room; one character at least.
template <typename Line>
qsizetype LegibleLength(const QString& text, const Line& line, int room)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype length = characters.toNextBoundary();
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        if (line.XAt(end) * kNarrowestText > room)
            break;
        length = end;
    }
    return length;
}

QTransform QuarterTurn(QPointF centre)
{
    return QTransform().translate(centre.x(), centre.y()).rotate(90).translate(-centre.x(), -centre.y());
}

/// Set by the shaper, through Qt's text layout.
class ShapedLine {
public:
    ShapedLine(const QString& text, const TextFont& font) : layout_(text, font.font)
    {
        layout_.setCacheEnabled(true);
        line_ = FirstLine(layout_, kEndless);
    }

    double Width() const { return line_.naturalTextWidth(); }
    double XAt(qsizetype end) const { return line_.cursorToX(int(end)); }
    QList<QGlyphRun> Glyphs() const { return line_.glyphRuns(); }
    QPointF Origin() const { return {line_.x(), line_.y() + line_.ascent()}; }

private:
    QTextLayout layout_;
    QTextLine line_;
};

/// A text that the shaper would have nothing to do for takes the font's own glyph for each character, side by side,
/// just as the shaper would set it, in a small part of the time.
class PlainLine {
public:
    PlainLine(const QString& text, const TextFont& font)
        : font_(font.own), glyphs_(font_.glyphIndexesForString(text)), ascent_(font_.ascent())
    {
        const QList<QPointF> advances = font_.advancesForGlyphIndexes(glyphs_);
        positions_.reserve(glyphs_.size());
        double x = 0;
        qsizetype last = -1; // the last that is not a space
        for (qsizetype i = 0; i < glyphs_.size(); ++i) {
            positions_.append({x, ascent_});
            x += advances[i].x();
            if (!text[i].isSpace()) { // as a layout, it leaves out the spaces at the end
                width_ = x;
                last = i;
            }
        }
        end_ = x;
        if (last < 0) // nothing but spaces, which then count
            width_ = x;
        // A layout widens a line by what its last glyph draws past its whole advance; that is left to the layout.
        overhangs_ = last >= 0 && font_.boundingRect(glyphs_[last]).right() > std::floor(advances[last].x());
    }

    bool Overhangs() const { return overhangs_; }

    double Width() const { return width_; }
    double XAt(qsizetype end) const { return end < positions_.size() ? positions_[end].x() : end_; }
    QPointF Origin() const { return {0, ascent_}; }

    QList<QGlyphRun> Glyphs() const
    {
        if (glyphs_.isEmpty())
            return {};
        QGlyphRun run;
        run.setRawFont(font_);
        run.setGlyphIndexes(glyphs_);
        run.setPositions(positions_);
        return {run};
    }

private:
    QRawFont font_;
    QList<quint32> glyphs_;
    double ascent_;
    QList<QPointF> positions_;
    double end_ = 0; ///< Of the last glyph.
    double width_ = 0;
    bool overhangs_ = false;
};

FittedLine ShapeLine(const QString& text, const TextFont& font, int room, bool mayLoseEnd);

template <typename Line>
FittedLine SetLine(const Line& line, const QString& text, const TextFont& font, int room, bool mayLoseEnd)
{
    const double squeeze = SqueezeFor(line.Width(), room);
    if (squeeze < kNarrowestText && mayLoseEnd) {
        // Of a text too long to be read condensed, the end gives way.
        QString legible = text.first(LegibleLength(text, line, room));
        while (legible.size() > 1 && legible.back().isSpace())
            legible.chop(1);
        return ShapeLine(legible, font, room, false);
    }
    return {line.Glyphs(), line.Origin(), line.Width() * squeeze, QTransform::fromScale(squeeze, 1), text};
}

FittedLine ShapeLine(const QString& text, const TextFont& font, int room, bool mayLoseEnd)
{
    if (!NeedsShaper(text, font.own)) {
        if (const PlainLine line(text, font); !line.Overhangs())
            return SetLine(line, text, font, room, mayLoseEnd);
    }
    return SetLine(ShapedLine(text, font), text, font, room, mayLoseEnd);
}

/// Whether a line holds more than one character, as one sees them.
bool HasSeveralCharacters(const QString& line)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, line);
    return characters.toNextBoundary() < line.size();
}

FittedText Shape(const QString& text, const TextFont& font, const TextFitter::Request& request)
{
    const int room = request.room;
    if (!request.wrap)
        return {ShapeLine(text, font, room, !IsFigure(text))};

    const QFontMetricsF metrics(font.font);
    const auto widthOf = [&](QChar character) { return metrics.horizontalAdvance(character); };
    const int lineRoom = std::max(room - 2 * request.air, 1); // of a line of more than one character
    const QStringList forms = QStringList(text) + request.shorter;
    QStringList broken = BreakCaption(forms, lineRoom, request.lines, widthOf);
    // The air costs a caption no line: where the whole room holds what it shows in fewer lines, those lines are
    // condensed further instead, as far as what it shows may be.
    if (const QStringList roomy = request.air > 0 ? BreakCaption(forms, room, request.lines, widthOf) : broken;
        roomy.size() < broken.size() && roomy.join(QString()) == broken.join(QString())) {
        const double narrowest = roomy.join(QString()) == text ? kNarrowestText : kNarrowestPart;
        if (std::ranges::all_of(roomy, [&](const QString& line) {
                return !HasSeveralCharacters(line) || metrics.horizontalAdvance(line) * narrowest <= lineRoom;
            }))
            broken = roomy;
    }
    FittedText lines;
    double widest = 0; // of the lines of more than one character
    for (const QString& line : broken) {
        lines.push_back(ShapeLine(line, font, int(kEndless), false));
        if (HasSeveralCharacters(line))
            widest = std::max(widest, lines.back().width);
    }
    // All lines by one factor, so that their letters look alike; a single character condenses further if it must.
    const double squeeze = SqueezeFor(widest, lineRoom);
    for (FittedLine& line : lines) {
        const double own = std::min(squeeze, SqueezeFor(line.width, room));
        line.width *= own;
        line.shape = QTransform::fromScale(own, 1);
        // Alone on its line, a long-vowel mark stands on end, as in vertical writing.
        if (line.text == u"ー" && &line != &lines.front())
            line.shape = QuarterTurn(metrics.boundingRect(u'ー').center()) * line.shape;
    }
    return lines;
}

} // namespace

void FittedLine::Draw(QPainter& painter, QPointF baseline) const
{
    if (shape.isIdentity()) {
        for (const QGlyphRun& run : glyphs)
            painter.drawGlyphRun(baseline - origin, run);
        DrawFullStops(painter, fullStops, baseline);
        return;
    }
    const QTransform before = painter.transform();
    painter.setTransform(shape * QTransform::fromTranslate(baseline.x(), baseline.y()), true);
    for (const QGlyphRun& run : glyphs)
        painter.drawGlyphRun(-origin, run);
    DrawFullStops(painter, fullStops, {});
    painter.setTransform(before);
}

TextFitter::TextFitter(Medium medium) : medium_(medium), fitted_(kRemembered) {}

const FittedText& TextFitter::Fit(Request request)
{
    if (request.text.size() > kLongestText)
        request.text = request.text.first(kLongestText);
    request.room = std::max(request.room, 1);
    if (const FittedText* known = fitted_.object(request))
        return *known;

    auto* fitted = new FittedText(Shape(OnOneLine(request.text), FontFor(request), request));
    if (medium_ == Medium::Screen && request.text.contains(u'.')) {
        for (FittedLine& line : *fitted)
            line.fullStops = TakeFullStops(line.glyphs, line.origin, inks_);
    }
    fitted_.insert(request, fitted, request.text.size() + kEntryCost);
    return *fitted;
}

const TextFont& TextFitter::FontFor(const Request& request)
{
    const auto [at, isNew] = fonts_.try_emplace({request.fontName, request.points, request.bold});
    if (isNew) {
        QFont& font = at->second.font = Font(request.fontName, request.points, request.bold);
        if (medium_ == Medium::Paper)
            font.setHintingPreference(QFont::PreferNoHinting);
        at->second.own = QRawFont::fromFont(font);
    }
    return at->second;
}

size_t qHash(const TextFitter::Request& request, size_t seed)
{
    return qHashMulti(seed, request.text, request.room, request.bold);
}

} // namespace qv
