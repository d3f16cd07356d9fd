#pragma once

#include <QByteArray>
#include <QString>

// Code page 932, in which the package's programs exchange their files.
namespace qv {

/// A character that the code page lacks becomes "?".
QByteArray ToCp932(const QString& text);

/// A byte that begins no character becomes U+FFFD.
QString FromCp932(QByteArrayView bytes);

/// At most the first `limit` bytes, without a half character at the end.
QByteArrayView CutCp932(QByteArrayView bytes, qsizetype limit);

} // namespace qv
