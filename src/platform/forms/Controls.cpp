#include "platform/forms/Controls.h"

#include <QBoxLayout>

namespace qv {

QString ArrayName(const QString& name, int index)
{
    return name + '_' + QString::number(index);
}

QLabel* MakeLabel(const QString& name, const QString& text)
{
    auto* label = Make<QLabel>(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QLabel* MakeBoxedLabel(const QString& name, const QString& text)
{
    QLabel* label = MakeLabel(name, text);
    label->setFrameShape(QFrame::StyledPanel);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton* MakeButton(const QString& name, const QString& caption, Handler click)
{
    auto* button = Make<QPushButton>(name, caption);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, std::move(click));
    return button;
}

QLayout* MakeButtonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

} // namespace qv
