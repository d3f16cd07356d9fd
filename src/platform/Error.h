#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <utility>

namespace qv {

/// The error numbers that all of the package's programs write to their logs; the engine adds its own.
namespace err {
constexpr int kInvalidArgument = 5;
constexpr int kOverflow = 6;
constexpr int kOutOfRange = 9;
constexpr int kTypeMismatch = 13;
constexpr int kInternal = 51;
constexpr int kFileNotFound = 53;
constexpr int kFileAccess = 75;
constexpr int kPathNotFound = 76;
constexpr int kNotSet = 91;
constexpr int kInvalidNull = 94;
constexpr int kFileFormat = 321;
constexpr int kPrinter = 482;
} // namespace err

/// The one exception of the program. Descriptions are Japanese: users read them in the log and in messages.
class Error : public std::exception {
public:
    Error(int number, QString description)
        : number_(number), description_(std::move(description)), what_(description_.toUtf8())
    {
    }

    int Number() const { return number_; }
    const QString& Description() const { return description_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    int number_;
    QString description_;
    QByteArray what_;
};

// Failures that several floors raise.

inline Error TypeMismatch()
{
    return {err::kTypeMismatch, "型が一致しません。"};
}

inline Error Overflow()
{
    return {err::kOverflow, "オーバーフローしました。"};
}

inline Error PathNotFound(const QString& folder)
{
    return {err::kPathNotFound, "パスが見つかりません: " + folder};
}

/// What the standard library raised, as an Error.
inline Error AsError(const std::exception& failure)
{
    const auto* error = dynamic_cast<const Error*>(&failure);
    return error ? *error : Error(err::kInternal, failure.what());
}

} // namespace qv
