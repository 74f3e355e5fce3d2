// SPDX-License-Identifier: MIT
#include "common/ui/SystemSound.h"

#include <canberra.h>

#include <set>
#include <string>

namespace ui {

namespace {

SystemSoundPlayer soundPlayer = nullptr;
// Set once playing failed for want of a sound server or device: the program then stays
// silent instead of trying (and letting the sound libraries complain) on every message.
bool soundUnavailable = false;
// Event ids that found no sound: asked for once only.
std::set<std::string> missingSounds;

// One context for the program's life: libcanberra plays asynchronously and needs the context
// until the sound has finished.
ca_context* SoundContext() {
    static ca_context* context = [] {
        ca_context* c = nullptr;
        if (ca_context_create(&c) != CA_SUCCESS) {
            return static_cast<ca_context*>(nullptr);
        }
        ca_context_change_props(c, CA_PROP_APPLICATION_NAME, "GML Kavel", nullptr);
        return c;
    }();
    return context;
}

} // namespace

void SetSystemSoundPlayer(SystemSoundPlayer player) {
    soundPlayer = player;
}

void PlaySystemSound(const char* eventId) {
    if (soundPlayer != nullptr) {
        soundPlayer(eventId);
        return;
    }
    if (soundUnavailable || missingSounds.contains(eventId)) {
        return;
    }
    ca_context* context = SoundContext();
    if (context == nullptr) {
        soundUnavailable = true;
        return;
    }
    // A sound missing from the theme leaves this message silent, as a missing system sound
    // does; any other failure means there is nothing to play on.
    const int status = ca_context_play(context, 0, CA_PROP_EVENT_ID, eventId, nullptr);
    if (status == CA_ERROR_NOTFOUND) {
        missingSounds.insert(eventId);
    } else if (status != CA_SUCCESS && status != CA_ERROR_CANCELED) {
        soundUnavailable = true;
    }
}

} // namespace ui
