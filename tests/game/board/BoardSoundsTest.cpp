#include <gtest/gtest.h>

#include "content/audio/GameMixer.h"
#include "game/board/MergeUIButton.h"
#include "tests/game/board/BoardFixture.h"

namespace {

using Testing::BoardFixture;

// The settings' sound switch mutes the sound group, so every board sound has to play through it.
TEST_F(BoardFixture, TheBoardsSoundsPlayThroughTheSoundGroup) {
  const auto& soundGroup = Content::Audio::GameMixer::Current().SoundGroup();
  EXPECT_EQ(Field()._pickUpSound->OutputAudioMixerGroup(), soundGroup);
  EXPECT_EQ(Field()._dropSound->OutputAudioMixerGroup(), soundGroup);
  const auto buttons = runtime->FindObjectsOfType<Vantor::Merge::MergeUIButton>();
  ASSERT_EQ(buttons.size(), 3u);
  for (const Vantor::Merge::MergeUIButton* button : buttons)
    EXPECT_EQ(button->_clickSound->OutputAudioMixerGroup(), soundGroup) << button->gameObject().Name();
}

}  // namespace
