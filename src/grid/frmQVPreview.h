#pragma once

#include "platform/forms/Form.h"
#include "platform/spread/Printout.h"

namespace qv {

/// The print preview.
class frmQVPreview : public Dialog {
public:
    frmQVPreview(const Sheet& sheet, const PrintOptions& options, QWidget* owner);
};

} // namespace qv
