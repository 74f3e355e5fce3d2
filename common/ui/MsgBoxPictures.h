// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPixmap>

namespace ui {

// The message box's pictures, drawn in code on a transparent background.

// 48 x 48, two frames (full size, then smaller): a red circular sign with a white cross.
QList<QPixmap> ErrorFrames();
// 48 x 48, two frames: a yellow warning triangle with an exclamation mark.
QList<QPixmap> WarningFrames();
// 48 x 48, two frames: a speech bubble with a letter "i".
QList<QPixmap> InformationFrames();
// 48 x 48, two frames: a speech bubble with a question mark.
QList<QPixmap> QuestionFrames();
// 32 x 32, four frames: a clock face whose hand points to 12, 3, 6 and 9 o'clock in turn.
QList<QPixmap> ClockFrames();

// 16 x 16 green tick (TAK, OK).
QPixmap TickPicture();
// 18 x 18 red no-entry sign (Nie).
QPixmap NoEntryPicture();
// 16 x 16 dark red cross (Anuluj, Stop).
QPixmap CrossPicture();

} // namespace ui
