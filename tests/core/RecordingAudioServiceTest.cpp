/*
 * Plays more clips than the service keeps, then closes the voice and opens another. The log drops
 * its oldest event when full, and a closed voice's handle is given out again.
 */
#include <gmock/gmock.h>

#include "core/RecordingAudioService.h"

TEST(RecordingAudioServiceTest, KeepsOnlyTheLatestEventsAndReusesClosedVoices) {
    RecordingAudioService audio;
    const AudioService::Voice first = audio.openVoice("first");
    // The inclusive bound plays one clip more than is kept, which pushes out "clip0".
    for (std::size_t i = 0; i <= RecordingAudioService::kKeptEvents; ++i) {
        audio.play(first, AudioClip{"clip" + std::to_string(i)}, false, 1.0f);
    }
    ASSERT_EQ(audio.events().size(), RecordingAudioService::kKeptEvents);
    EXPECT_EQ(audio.events().front().clip, "clip1");
    EXPECT_EQ(audio.events().back().clip,
              "clip" + std::to_string(RecordingAudioService::kKeptEvents));

    audio.closeVoice(first);
    EXPECT_EQ(audio.voiceOf("first"), nullptr);
    const AudioService::Voice second = audio.openVoice("second");
    EXPECT_EQ(second, first);
    EXPECT_FALSE(audio.isPlaying(second)) << "a reused voice starts silent";
    EXPECT_EQ(audio.openVoices(), 1);
}
