#include "sys/mAngou.h"

#include "platform/Error.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace qv {
namespace {

constexpr qsizetype kRotation = 3;

// The two tables must match those of the programs that write the passwords.
constexpr std::string_view kOutput = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::array<const char*, kOutput.size()> kCodes = {
    "WN", "B9", "DF", "KW", "J6", "KX", "1Q", "W5", "N6", "N9",                   // 0-9
    "41", "R5", "UL", "LF", "AE", "LS", "0D", "X6", "5P", "AT", "LY", "1N", "SW", // A-M
    "8Y", "7X", "R0", "JD", "J3", "M4", "TB", "KS", "P3", "B2", "G1", "S1", "R9", // N-Z
    "EJ", "83", "B7", "3M", "ZK", "NT", "W0", "0V", "ZF", "PW", "5B", "K4", "0F", // a-m
    "S8", "B1", "6P", "UZ", "MF", "3Y", "QE", "DH", "74", "MY", "LB", "1Y", "W8", // n-z
};

/// Swaps each character with its neighbour; an odd last one stays last.
QString SwapPairs(QString text)
{
    for (qsizetype i = 0; i + 1 < text.size(); i += 2)
        std::swap(text[i], text[i + 1]);
    return text;
}

/// Each two-character code as its character. An unknown code and an odd last character add nothing.
QString CodesToText(const QString& codes)
{
    QString text;
    for (qsizetype i = 0; i + 1 < codes.size(); i += 2) {
        const auto code = std::find(kCodes.begin(), kCodes.end(), codes.sliced(i, 2));
        if (code != kCodes.end())
            text += QLatin1Char(kOutput[code - kCodes.begin()]);
    }
    return text;
}

} // namespace

QString Unscramble(const QString& stored)
{
    if (!stored.startsWith(u'#'))
        return stored;
    const QString swapped = SwapPairs(stored.sliced(1));
    if (swapped.size() < kRotation)
        throw Error(err::kInvalidArgument, "保存されているパスワードの形式が正しくありません。");
    return CodesToText(swapped.last(kRotation) + swapped.chopped(kRotation));
}

} // namespace qv
