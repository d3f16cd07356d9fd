/*
 * Reads and writes one race's picked bets as CP932 lines of comma-separated values, in a column
 * order taken from a layout file. OpenLayout has to run before OpenData, because ParseBet finds
 * its values through fields_, and Save writes in that same order. OpenData sets path_ last, and
 * Save takes a non-empty path_ as the sign of a complete load.
 */
#include "ext/BetFile.h"

#include "platform/Error.h"
#include "platform/os/Files.h"
#include "platform/text/Cp932.h"
#include "platform/text/Numbers.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {

namespace {

const QString kType = "式別";
const QString kHorses = "馬枠";
const QString kOdds = "オッズ";
const QString kBaseOdds = "基準オッズ";
const QStringList kStandardLayout{kType, kHorses, kOdds, kBaseOdds};

Error Damaged(const QString& path)
{
    return {err::kFileFormat, "買い目ファイルが壊れています: " + path};
}

/// Nothing for a missing file.
std::optional<QStringList> ReadLines(const QString& path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    // Each line must end in a break, so the split leaves one empty text at the end. An empty file
    // therefore passes and gives no lines.
    QStringList lines = FromCp932(ReadFile(path)).replace("\r\n", "\n").split(u'\n');
    if (!lines.takeLast().isEmpty()) // cut off in the middle of a line
        throw Damaged(path);
    return lines;
}

void WriteLines(const QString& path, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + "\r\n";
    WriteFileAtomically(path, ToCp932(text));
}

/// Odds beyond a float would be written back as "inf", which is no number.
std::optional<float> ParseOdds(const QString& text)
{
    const auto odds = ParseNumber(text);
    return odds && std::abs(*odds) <= std::numeric_limits<float>::max() ? std::optional<float>(*odds) : std::nullopt;
}

std::optional<PickedBet> ParseBet(const QString& line, const QStringList& fields)
{
    const QStringList values = line.split(u',');
    if (values.size() != fields.size())
        return std::nullopt;
    // The layout is a permutation of the four standard names, so indexOf finds each of them, here
    // and in BetLine.
    const auto value = [&](const QString& field) { return values[fields.indexOf(field)]; };

    const auto odds = ParseOdds(value(kOdds));
    const auto baseOdds = ParseOdds(value(kBaseOdds));
    if (value(kType).size() != 1 || !odds || !baseOdds)
        return std::nullopt;
    // The cast takes any character. IsCombination then turns away codes that are no bet, '0' among
    // them, along with wrong horse numbers.
    const PickedBet bet{static_cast<BetType>(value(kType).front().toLatin1()), value(kHorses), *odds, *baseOdds};
    return IsCombination(bet.type, bet.horses) ? std::optional(bet) : std::nullopt;
}

QString BetLine(const PickedBet& bet, const QStringList& fields)
{
    // Seven significant digits hide the binary rounding of a float: 12.3 is written as 12.3, not
    // as 12.30000019.
    constexpr int kFloatDigits = 7;
    const QStringList standard{BetTypeCode(bet.type), bet.horses, QString::number(bet.odds, 'g', kFloatDigits),
                               QString::number(bet.baseOdds, 'g', kFloatDigits)};
    QStringList values;
    for (const QString& field : fields)
        values << standard[kStandardLayout.indexOf(field)];
    return values.join(u',');
}

auto SameBet(BetType type, const QString& horses)
{
    // Odds play no part in the comparison, so Toggle removes a bet even when its odds have moved
    // since it was picked.
    return [type, horses](const PickedBet& row) { return row.type == type && row.horses == horses; };
}

} // namespace

bool PickedBets::Contains(BetType type, const QString& horses) const
{
    return std::ranges::any_of(rows_, SameBet(type, horses));
}

void PickedBets::Toggle(const PickedBet& bet)
{
    if (std::erase_if(rows_, SameBet(bet.type, bet.horses)) == 0)
        rows_.push_back(bet);
}

BetFile::BetFile() : fields_(kStandardLayout) {}

BetFile BetFile::OfRace(const QString& appDir, const QString& raceKey)
{
    BetFile file;
    file.OpenLayout(appDir + "QVBET.FL");
    file.OpenData(appDir + "QVBET" + raceKey);
    return file;
}

void BetFile::WriteLayout(const QString& path)
{
    WriteLines(path, kStandardLayout);
}

void BetFile::OpenLayout(const QString& path)
{
    const QStringList fields = ReadLines(NativePath(path)).value_or(kStandardLayout);
    // A missing, repeated or additional name fails before fields_ changes, so the former layout
    // stays in force.
    if (!std::ranges::is_permutation(fields, kStandardLayout))
        throw Damaged(path);
    fields_ = fields;
}

void BetFile::OpenData(const QString& path)
{
    // Both are emptied first. If a line throws, bets_ may hold the rows read so far, but path_
    // stays empty and Save refuses.
    path_.clear();
    bets_ = {};
    const QString file = NativePath(path);
    for (const QString& line : ReadLines(file).value_or(QStringList())) {
        const auto bet = ParseBet(line, fields_);
        // A repeated bet has to be caught before Toggle, which would remove the first one.
        if (!bet || bets_.Contains(bet->type, bet->horses))
            throw Damaged(file);
        bets_.Toggle(*bet);
    }
    path_ = file;
}

void BetFile::Save() const
{
    if (path_.isEmpty())
        throw Error(err::kNotSet, "買い目ファイルが開かれていません");
    QStringList lines;
    for (const PickedBet& bet : bets_.Rows())
        lines << BetLine(bet, fields_);
    WriteLines(path_, lines);
}

} // namespace qv
