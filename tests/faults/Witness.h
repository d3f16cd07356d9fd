#pragma once

#include "program/Child.h"

namespace qv::test {

/// A Python process in the current directory, which reads what we wrote with code that is not ours.
class Witness {
public:
    /// `definitions` run first, with the modules that readers need imported.
    explicit Witness(const QString& definitions);

    /// The value of a one-line expression as text, or "failed: " and the exception.
    QString Ask(const QString& expression);

private:
    Child python_;
};

} // namespace qv::test
