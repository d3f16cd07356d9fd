/*
 * Shows a status text while work lasts; the cleanup is skipped if the window was destroyed
 * meanwhile.
 */
#include "app/CardForm.h"

namespace qv {

Working::Working(CardForm& form, const QString& status) : form_(form), window_(&form.Window()), disabled_(form.Window())
{
    form_.SetStatus(status);
}

Working::~Working()
{
    if (!window_)
        return;
    form_.SetStatus({});
    form_.ShowProgress(false);
}

} // namespace qv
