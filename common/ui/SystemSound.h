// SPDX-License-Identifier: MIT
#pragma once

namespace ui {

// The desktop's event sounds (the system sound aliases of the message box).

// Plays the sound theme's sound for a freedesktop event id ("dialog-warning", ...) without
// waiting for it; silent when no sound theme, sound server or device is present.
void PlaySystemSound(const char* eventId);

// Who plays the sounds: tests put a recorder here; nullptr restores the desktop's player.
using SystemSoundPlayer = void (*)(const char* eventId);
void SetSystemSoundPlayer(SystemSoundPlayer player);

} // namespace ui
