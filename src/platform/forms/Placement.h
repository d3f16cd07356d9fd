#pragma once

#include <QSize>
#include <QWidget>

#include <functional>

namespace qv {

constexpr int kTwipsPerPixel = 15;

/// Twips in logical pixels.
constexpr int Twips(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr QSize Twips(int width, int height)
{
    return {Twips(width), Twips(height)};
}

/// Fixes the window at that size, or at what its layout needs where that is more, now and after every change of font
/// or style. Call it once the layout is filled.
void FixSize(QWidget& window, QSize size);

/// Runs `measure` now, and again once a change of the control's font or style has settled, so that sizes taken from
/// the font follow it.
void Remeasure(QWidget& control, std::function<void()> measure);

/// What a window keeps in the settings store, in the section of its name followed by "_Settings".
enum class Keep { Position, Size, Both };

/// An edge off the screen reads as 0; the size defaults to the one that the window has.
void RestorePlacement(QWidget& window, Keep keep);

/// Does nothing while the window is minimised. A failure is an Error.
void SavePlacement(const QWidget& window, Keep keep);

} // namespace qv
