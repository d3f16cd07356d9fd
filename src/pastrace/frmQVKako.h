#pragma once

#include "pastrace/EarlierRuns.h"
#include "tools/BoardForm.h"

namespace qv {

/// The five-run card of one horse. It belongs to no other window, and keeps what it was given until it is closed.
class frmQVKako : public BoardForm {
public:
    explicit frmQVKako(const EarlierRuns& horse);
};

} // namespace qv
