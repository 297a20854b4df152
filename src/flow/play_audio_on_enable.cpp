/*
 * Plays one sound from the show callback, so showing the object again repeats it.
 */
#include "flow/play_audio_on_enable.h"

#include "state/modules.h"

void PlayAudioOnEnable::onShow() { Modules::PlayAudioClipFree(Modules::audioBonusText, false); }
