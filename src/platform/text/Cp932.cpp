/*
 * Converts texts to and from code page 932 through iconv and cuts encoded bytes to a length. Both
 * directions run one loop, which replaces what iconv rejects and goes on behind it, and each opens
 * its converter at first use and keeps it. Cutting converts nothing, as lead bytes tell where
 * characters begin.
 */
#include "platform/text/Cp932.h"

#include "platform/Error.h"

#include <iconv.h>

#include <algorithm>
#include <span>

namespace qv {
namespace {

/// One direction of iconv between code page 932 and Unicode.
class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from))
    {
        // A throw here skips the destructor, so iconv_close never gets the failed handle.
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw Error(err::kInternal, "コードページ 932 を使用できません。");
    }
    ~Converter() { iconv_close(handle_); }
    Q_DISABLE_COPY_MOVE(Converter)

    /// Each `unit` of input that cannot be converted becomes `replacement`.
    QByteArray Convert(QByteArrayView input, size_t unit, QByteArrayView replacement) const
    {
        // Into UTF-8, one byte can grow to three, as a half-width kana or U+FFFD does.
        QByteArray output(input.size() * 4, Qt::Uninitialized);
        char* in = const_cast<char*>(input.data());
        char* out = output.data();
        size_t inLeft = input.size();
        size_t outLeft = output.size();
        while (inLeft > 0 && iconv(handle_, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1)) {
            out = std::ranges::copy(replacement, out).out;
            outLeft -= replacement.size();
            in += unit;
            inLeft -= unit;
        }
        output.truncate(out - output.data());
        return output;
    }

private:
    iconv_t handle_;
};

bool IsLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

} // namespace

QByteArray ToCp932(const QString& text)
{
    static const Converter converter("CP932", "WCHAR_T");
    const std::wstring wide = text.toStdWString();
    return converter.Convert(std::as_bytes(std::span(wide)), sizeof(wchar_t), "?");
}

QString FromCp932(QByteArrayView bytes)
{
    static const Converter converter("UTF-8", "CP932");
    return QString::fromUtf8(QByteArrayView(converter.Convert(bytes, 1, "\uFFFD")));
}

QByteArrayView CutCp932(QByteArrayView bytes, qsizetype limit)
{
    if (bytes.size() <= limit)
        return bytes;
    qsizetype end = 0;
    // `next` may equal the limit, which is still inside the longer input. With two double-byte
    // characters and a limit of 3, `next` goes 0, 2, 4 and `end` stays at 2.
    for (qsizetype next = 0; next <= limit; next += IsLeadByte(bytes[next]) ? 2 : 1)
        end = next;
    return bytes.first(end);
}

} // namespace qv
