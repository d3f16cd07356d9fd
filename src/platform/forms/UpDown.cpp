/*
 * Builds a narrow column of two tool buttons that pass each click on as a step up or down.
 */
#include "platform/forms/UpDown.h"

#include "platform/forms/Controls.h"

#include <QBoxLayout>
#include <QToolButton>

namespace qv {

QWidget* MakeUpDown(const QString& name, const std::function<void(int)>& step)
{
    auto* control = Make<QWidget>(name);
    control->setFixedWidth(20);
    auto* layout = new QVBoxLayout(control);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    for (const int direction : {1, -1}) {
        auto* arrow = Make<QToolButton>(name + (direction > 0 ? "_Up" : "_Down"));
        arrow->setArrowType(direction > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setAutoRepeat(true);
        // Without their size hints the arrows shrink to the fixed width and share the height
        // equally.
        arrow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // Copies, because `step` is a reference that may be gone by the time of a click.
        QObject::connect(arrow, &QToolButton::clicked, arrow, [step, direction] { step(direction); });
        layout->addWidget(arrow);
    }
    return control;
}

} // namespace qv
