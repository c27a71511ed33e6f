#pragma once
// The board's short sounds, synthesised: lifting a warrior, setting it down,
// and the click of a purchase button.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace Content::Scenes {

std::shared_ptr<const Engine::AudioClip> PickUpClip();
std::shared_ptr<const Engine::AudioClip> DropClip();
std::shared_ptr<const Engine::AudioClip> ClickClip();

}  // namespace Content::Scenes
