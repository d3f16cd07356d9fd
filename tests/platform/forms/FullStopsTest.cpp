// Full stops in the program's style as the screen shows them. CTest runs this at the desktop scales 1, 1.5 and 2
// (QT_SCALE_FACTOR).
#include "platform/forms/FullStops.h"

#include "platform/forms/Look.h"
#include "support/FullStopShapes.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <gmock/gmock.h>

#include <cmath>
#include <memory>

namespace qv::test {
namespace {

using testing::IsEmpty;

/// Between device pixels, a baseline may fall either way.
int Leeway()
{
    // Scale 1 allows no deviation, 1.5 and 2 allow one pixel.
    return qApp->devicePixelRatio() > 1 ? 1 : 0;
}

// Sets the roles that labels, buttons and input fields paint with, so that ink is found by its
// darkness whatever palette the desktop has. The palette is a copy and takes effect only when it
// is set again at the end.
void BlackOnWhite(QWidget& control)
{
    QPalette palette = control.palette();
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        palette.setColor(role, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, Qt::black);
    control.setPalette(palette);
}

TEST(FullStops, ALabelsAndAButtonsReadAsPointsInBothFonts)
{
    for (const QString& name : {kProportionalFont, kFixedFont}) {
        for (const double points : {9.0, 12.0}) {
            for (const bool button : {false, true}) {
                const QString text = button ? "11.1" : "1:21.1";
                std::unique_ptr<QWidget> control;
                if (button)
                    control = std::make_unique<QPushButton>(text);
                else
                    control = std::make_unique<QLabel>(text);
                // A label aligns its text to the left by default, while a button centres it. The
                // part cut out below is taken around the centre, so the label has to be centred
                // too.
                if (auto* label = qobject_cast<QLabel*>(control.get()))
                    label->setAlignment(Qt::AlignCenter);
                // The font comes before the resize, because the size hint is measured with it.
                control->setFont(Font(name, points));
                BlackOnWhite(*control);
                control->resize(control->sizeHint() + QSize(8, 8));
                // Just the text, without a button's edges.
                QRect part(QPoint(), control->fontMetrics().size(0, text) + QSize(4, 2));
                part.moveCenter(control->rect().center());
                // Grabbing paints the control without its ever being shown. The picture is in
                // device pixels and carries the scale with it.
                const QImage picture = control->grab(part).toImage();
                // Both texts hold exactly one full stop. The drawing is added to the message, so a
                // failure can be judged without a screen.
                EXPECT_THAT(FullStopFaults(picture, 1, Leeway()), IsEmpty())
                    << name << " " << points << (button ? " button\n" : " label\n") << Drawing(picture);
            }
        }
    }
}

/// Where small dots of ink are, such as points, and a little around them.
QRegion AroundDots(const QImage& picture)
{
    // Rounded up, so 1.5 counts as 2.
    const int scale = int(std::ceil(picture.devicePixelRatio()));
    QRegion around;
    for (const QRect& blob : InkBlobs(picture)) {
        // At scale 1 a blob of up to 3 pixels a side counts as a dot, at 1.5 and 2 one of up to 5.
        // The margin is 2 or 4 pixels, so a 2 by 2 dot at scale 1 covers 6 by 6. Size alone
        // decides, so other marks as small are taken in as well.
        if (std::max(blob.width(), blob.height()) <= 2 * scale + 1)
            around += blob.adjusted(-2 * scale, -2 * scale, 2 * scale, 2 * scale);
    }
    return around;
}

TEST(FullStops, TextIsLaidOutAsQtLaysItOutButForItsFullStops)
{
    struct Case {
        QString text;
        int flags;
        QSize room;
    };
    // The rows cover what a layout of its own could get wrong: several lines, trailing spaces,
    // mnemonics shown and hidden, a doubled ampersand, word wrap, and text too wide for its room.
    const Case cases[] = {
        {"1:28.1", Qt::AlignCenter, {80, 30}},
        {"37.2", Qt::AlignRight | Qt::AlignVCenter, {80, 30}},
        {"枠連\nB.Quinella", Qt::AlignCenter, {90, 50}},
        {"Ver. 1.2.3  ", Qt::AlignLeft | Qt::AlignBottom, {110, 30}},
        {"ｼｽﾃﾑ情報(&S)...", Qt::AlignCenter | Qt::TextShowMnemonic, {130, 30}},
        {"&&1.5 &", Qt::AlignLeft | Qt::AlignTop | Qt::TextHideMnemonic, {80, 30}},
        {"1.5 2.5 3.5 4.5 5.5 6.5 7.5", Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, {60, 80}},
        {"1.23456789", Qt::AlignLeft | Qt::AlignVCenter, {30, 13}}, // clipped
    };
    const double scale = qApp->devicePixelRatio();
    for (const QString& name : {kProportionalFont, kFixedFont}) {
        for (const double points : {9.0, 12.0}) {
            for (const Case& example : cases) {
                const auto draw = [&](bool ours) {
                    // The 20 extra device pixels leave a border around the room, so text that
                    // spills over its edge is compared too. At scale 1.5 a room of 80 by 30 gives
                    // a picture of 140 by 65, with the room starting 7.5 pixels in.
                    QImage picture(example.room * scale + QSize(20, 20), QImage::Format_RGB32);
                    picture.setDevicePixelRatio(scale);
                    picture.fill(Qt::white);
                    QPainter painter(&picture);
                    painter.setFont(Font(name, points));
                    painter.setPen(Qt::black);
                    const QRectF room(QPointF(5, 5), example.room);
                    if (ours)
                        DrawText(painter, room, example.flags, example.text);
                    else
                        painter.drawText(room, example.flags, example.text);
                    return picture;
                };
                const QImage ours = draw(true);
                const QImage qts = draw(false);
                // Only dots in our own drawing are excused. If Qt's full stop lies elsewhere, its
                // ink still counts as a difference, so a stop may change its shape but not wander
                // off.
                const QRegion stops = AroundDots(ours);
                int unlike = 0;
                for (int y = 0; y < ours.height(); ++y) {
                    for (int x = 0; x < ours.width(); ++x)
                        unlike += !stops.contains(QPoint(x, y)) && ours.pixel(x, y) != qts.pixel(x, y);
                }
                EXPECT_EQ(unlike, 0) << example.text << " in " << name << " " << points << "\nours\n"
                                     << Drawing(ours) << "Qt's\n"
                                     << Drawing(qts);
                // Finding no dot would mean that the full stops vanished or ran into their
                // neighbours, which the comparison alone might report less clearly.
                EXPECT_FALSE(stops.isEmpty()) << example.text;
            }
        }
    }
}

} // namespace
} // namespace qv::test
