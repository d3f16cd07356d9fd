#pragma once

#include <QString>

#include <variant>

namespace qv {

/// What a field holds, or what is bound to a "?": NULL, a whole number, a real number or a text.
class Value {
public:
    using Data = std::variant<std::monostate, qint64, double, QString>;

    Value() = default;
    Value(int number) : data_(qint64{number}) {}
    Value(qint64 number) : data_(number) {}
    Value(double number) : data_(number) {}
    Value(QString text) : data_(std::move(text)) {}
    Value(const char* text) : data_(QString(text)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(data_); }

    /// NULL is the empty text, a number plain decimal text: 85, not 85.0.
    QString Text() const;

    /// An Error for NULL and for a text that is no number.
    double Number() const;

    const Data& Raw() const { return data_; }
    bool operator==(const Value&) const = default;

private:
    Data data_;
};

/// The text, or NULL in place of the empty text.
Value NullIfEmpty(const QString& text);

} // namespace qv
