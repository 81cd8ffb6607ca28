// The win sound: wave files of every encoding decoded, anything else silent, and the player
// handing the sound to the output at once and stopping it when it goes.

#include "tests/support/qt_paths.h"
#include "tests/support/temp_dir.h"
#include "tests/widgets/win/sound_fixtures.h"
#include "widgets/wave/wave_sound.h"
#include "widgets/win/play_wave_file.h"
#include "widgets/win/qt_sound_output.h"

#include <QFile>
#include <QTest>
#include <cmath>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numbora {
namespace {

using test::ToneAt;
using test::WriteTone;

// Writes sound files into a temporary directory, decodes them and compares the samples with the
// tone that was written. The decoder is fed whole files, files cut at each length and things that
// are not wave files at all, for which the expected answer is an empty optional. The player is
// tested against a recording output, so its tests need no sound device. The conversion tests at
// the end work on samples in memory and do without this fixture.
class WinSound : public testing::Test {
protected:
    std::string Path(const char* name) const { return Dir.Path(name); }
    std::string WriteFile(const char* name, const QByteArray& bytes) const {
        QFile file(test::QtPath(Dir, name));
        // An ASSERT cannot be used here, since it returns without a value and this function
        // returns a string. The file is closed when the function returns, so callers can read it
        // at once.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return Path(name);
    }

    test::TTempDir Dir;
};

TEST_F(WinSound, WaveFilesOfEveryEncodingAreDecoded) {
    struct Case {
        const char* Name;
        int Format;
        // The exact formats get a narrow margin and the lossy codecs a wide one. One step of 8-bit
        // sound is 1/128, about 0.008, hence 0.01 there.
        double Tolerance; // of the tone's level, as a share of the full scale
    } const cases[] = {
        {"unsigned 8-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 0.01},
        {"16-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.001},
        {"24-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 0.001},
        {"32-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 0.001},
        {"float", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 0.001},
        {"double", SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 0.001},
        {"mu-law", SF_FORMAT_WAV | SF_FORMAT_ULAW, 0.03},
        {"A-law", SF_FORMAT_WAV | SF_FORMAT_ALAW, 0.03},
        {"IMA ADPCM", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 0.25},
        {"MS ADPCM", SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, 0.25},
        {"GSM 6.10", SF_FORMAT_WAV | SF_FORMAT_GSM610, 0.5},
        {"G.721 ADPCM", SF_FORMAT_WAV | SF_FORMAT_G721_32, 0.5},
        {"extensible 16-bit", SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 0.001},
    };
    constexpr size_t Frames = 2000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = Path("tone.wav");
        // A format that libsndfile cannot write fails the test here instead of being skipped.
        ASSERT_TRUE(WriteTone(path, c.Format, 1, 8000, Frames));
        const std::optional<TWaveSound> sound = DecodeWaveFile(path);
        ASSERT_TRUE(sound.has_value());
        EXPECT_EQ(sound->SampleRate, 8000);
        EXPECT_EQ(sound->Channels, 1);
        // Block codecs pad the last block with silence.
        ASSERT_GE(sound->Frames(), Frames);
        EXPECT_LE(sound->Frames(), Frames + 2048);
        // The tone's level, over the middle of each half period (codecs smear the edges).
        double error = 0;
        size_t measured = 0;
        for (size_t i = 200; i < Frames - 200; ++i) {
            // A half period is ten frames long and its frames 3 to 7 are measured, which makes 800
            // samples out of the 1600 in the loop. The sound is mono, so sample i is also frame i.
            if (i % 10 >= 3 && i % 10 <= 7) {
                error += std::abs(sound->Samples[i] / 32768.0 - ToneAt(i));
                ++measured;
            }
        }
        // The mean error is compared, so a codec may miss single samples by more than the
        // tolerance.
        EXPECT_LE(error / static_cast<double>(measured), c.Tolerance);
    }
}

TEST_F(WinSound, StereoStaysStereoAndMoreChannelsKeepTheFirstTwo) {
    for (const int channels : {2, 4}) {
        SCOPED_TRACE(channels);
        const std::string path = Path("channels.wav");
        ASSERT_TRUE(WriteTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, channels, 44100, 100));
        const std::optional<TWaveSound> sound = DecodeWaveFile(path);
        ASSERT_TRUE(sound.has_value());
        EXPECT_EQ(sound->Channels, 2);
        EXPECT_EQ(sound->SampleRate, 44100);
        EXPECT_EQ(sound->Frames(), 100u);
        // Samples are interleaved: 0 and 1 are the two channels of frame 0, and 20 is the first
        // channel of frame 10, where the tone turns negative. Half of the full scale 32768 is
        // 16384.
        EXPECT_EQ(sound->Samples[0], 16384);
        EXPECT_EQ(sound->Samples[1], 16384);
        EXPECT_EQ(sound->Samples[20], -16384);
    }
}

TEST_F(WinSound, AnythingButAWaveFileIsSilent) {
    ASSERT_TRUE(WriteTone(Path("tone.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 100));
    ASSERT_TRUE(WriteTone(Path("tone.aiff"), SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 1, 8000, 100));
    ASSERT_TRUE(WriteTone(Path("empty.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 0));
    QFile wave(test::QtPath(Dir, "tone.wav"));
    ASSERT_TRUE(wave.open(QIODevice::ReadOnly));
    // Twenty bytes hold the RIFF header and the head of the format chunk but none of its contents.
    WriteFile("header.wav", wave.read(20));
    WriteFile("text.wav", "RIFF is not enough\r\n");
    WriteFile("nothing.wav", "");
    // Opening a pipe for reading normally blocks until a writer comes, so a decoder that did not
    // look at the file type first could hang here.
    ASSERT_EQ(mkfifo(Path("pipe.wav").c_str(), 0600), 0);
    ASSERT_TRUE(QDir(test::QtPath(Dir)).mkdir("folder.wav"));
    // A file larger than any win sound is refused without being read.
    const int huge = open(Path("huge.wav").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(huge, 0);
    // Extending the file by truncation sets its size to one byte over the limit without writing
    // any data.
    ASSERT_EQ(ftruncate(huge, static_cast<off_t>(MaxWaveFileBytes) + 1), 0);
    close(huge);

    for (const char* name : {"missing.wav", "tone.aiff", "empty.wav", "header.wav", "text.wav",
                             "nothing.wav", "pipe.wav", "folder.wav", "huge.wav"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(DecodeWaveFile(Path(name)).has_value());
    }
    // The good file decodes in the same directory, so the refusals above are not due to the path
    // or the set-up.
    EXPECT_TRUE(DecodeWaveFile(Path("tone.wav")).has_value());
}

TEST_F(WinSound, AFileCutAnywhereGivesWhatIsThereOrNothing) {
    for (const int format :
         {SF_FORMAT_WAV | SF_FORMAT_PCM_16, SF_FORMAT_WAV | SF_FORMAT_FLOAT,
          SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM}) {
        SCOPED_TRACE(format);
        const std::string path = Path("cut.wav");
        ASSERT_TRUE(WriteTone(path, format, 2, 8000, 300));
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::string bytes = file.readAll().toStdString();
        const std::optional<TWaveSound> whole = DecodeWave(bytes);
        ASSERT_TRUE(whole.has_value());
        // Each prefix is tried, from no bytes to one byte short of the file. Either outcome is
        // accepted, but a cut file must never yield more frames than the whole one or another
        // channel count.
        for (size_t length = 0; length < bytes.size(); ++length) {
            const std::optional<TWaveSound> cut =
                DecodeWave(std::string_view(bytes).substr(0, length));
            if (cut) {
                EXPECT_LE(cut->Frames(), whole->Frames()) << length;
                EXPECT_EQ(cut->Channels, 2) << length;
            }
        }
    }
}

TEST_F(WinSound, ThePlayerHandsTheSoundToTheOutputAndStopsItWhenItGoes) {
    // The recording output replaces the current one for as long as it lives, so it has to exist
    // before the first player and outlast the last.
    test::TRecordingSoundOutput output;
    const std::string path = Path("tone.wav");
    ASSERT_TRUE(WriteTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 22050, 500));
    {
        TPlayWaveFile player(path);
        // The player decodes after its constructor has returned; this wait keeps the event loop
        // running until it is done.
        QTRY_VERIFY(!player.Decoding());
        EXPECT_TRUE(player.Started());
        ASSERT_EQ(output.Plays.size(), 1u);
        const TWaveSound& sound = *output.Plays[0]->Sound;
        EXPECT_EQ(sound.SampleRate, 22050);
        EXPECT_EQ(sound.Channels, 2);
        EXPECT_EQ(sound.Frames(), 500u);
        EXPECT_FALSE(output.Plays[0]->Stopped);
    }
    // The flag is set when the playback object is destroyed, so this shows that the player held
    // the playback and released it on its own end.
    EXPECT_TRUE(output.Plays[0]->Stopped);

    // Silent files never reach the output.
    for (const char* name : {"missing.wav", "pipe.wav"}) {
        SCOPED_TRACE(name);
        if (std::string(name) == "pipe.wav") {
            ASSERT_EQ(mkfifo(Path(name).c_str(), 0600), 0);
        }
        TPlayWaveFile player(Path(name));
        QTRY_VERIFY(!player.Decoding());
        EXPECT_FALSE(player.Started());
    }
    // A player gone before its file was read plays nothing afterwards.
    { TPlayWaveFile gone(path); }
    // Waiting for this later player gives the abandoned one time to reach the output, if it were
    // going to.
    TPlayWaveFile last(path);
    QTRY_VERIFY(!last.Decoding());
    // One play comes from the first player and one from the last; the silent files and the
    // abandoned player add none.
    EXPECT_EQ(output.Plays.size(), 2u);
}

TEST(SoundConversion, RatesAndChannelsForAnOutputThatTakesOthers) {
    TWaveSound mono{8000, 1, {0, 100, 200, 300}};
    const TWaveSound doubled = ConvertWaveSound(mono, 16000, 2);
    EXPECT_EQ(doubled.SampleRate, 16000);
    // At twice the rate each gap gains its midpoint, such as 50 between 0 and 100, and the last
    // value is held because nothing follows it. Each value appears twice, once per channel.
    EXPECT_EQ(doubled.Samples, (std::vector<int16_t>{0, 0, 50, 50, 100, 100, 150, 150, 200, 200,
                                                     250, 250, 300, 300, 300, 300}));
    TWaveSound stereo{16000, 2, {100, 300, -100, -300, 1000, 2000, 0, 0}};
    const TWaveSound halved = ConvertWaveSound(stereo, 8000, 1);
    EXPECT_EQ(halved.Channels, 1);
    // Halving the rate takes frames 0 and 2, and the channels are averaged: (100 + 300) / 2 = 200
    // and (1000 + 2000) / 2 = 1500.
    EXPECT_EQ(halved.Samples, (std::vector<int16_t>{200, 1500}));
    EXPECT_TRUE(ConvertWaveSound(TWaveSound{}, 8000, 1).Samples.empty());
}

TEST(SoundConversion, TheDesktopOutputReturnsAtOnceWithOrWithoutADevice) {
    // No sound card on a test machine: nothing plays and nothing is said. Where there is
    // one, a tenth of a second of silence starts and is stopped at once.
    auto silence =
        std::make_shared<const TWaveSound>(TWaveSound{8000, 1, std::vector<int16_t>(800, 0)});
    TQtSoundOutput output;
    std::unique_ptr<TSoundPlayback> playback = output.Play(silence);
    // The playback may be null where there is no device; resetting an empty pointer does nothing.
    playback.reset();
    // A sound without samples gives no playback whether or not there is a device.
    EXPECT_EQ(output.Play(std::make_shared<const TWaveSound>()), nullptr);
}

} // namespace
} // namespace numbora
