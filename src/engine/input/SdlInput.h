// Connects Input to SDL's events and to its text input.
#pragma once

union SDL_Event;

namespace lodestep {

// Events that are not input are ignored.
void PostSdlEvent(const SDL_Event& event);

// Runs the input method only while text is being entered, so that it leaves the game's keys alone.
void SyncSdlTextEntry();

}  // namespace lodestep
