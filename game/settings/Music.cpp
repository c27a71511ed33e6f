/*
 * Awake fetches the audio source that Start plays, so Awake must run first.
 */
#include "game/settings/Music.h"

void Music::Awake() { _audioSource = GetComponent<Engine::AudioSource>(); }

void Music::Start() { _audioSource->Play(); }
