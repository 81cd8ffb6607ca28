/*
 * Plays a decoded sound through Qt's QAudioSink and, where the device refuses the sound's own
 * format, first resamples it to the device's preferred rate and channel count. Play chooses the
 * format and returns a playback object that keeps the samples alive while the sink reads them. The
 * sound ends when the samples run out or when that object is destroyed, whichever comes first.
 */
#include "widgets/win/qt_sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QMediaDevices>
#include <algorithm>
#include <cmath>

namespace numbora {
namespace {

// A sound fed from memory to a sink; the sink stops itself (and lets the output go) when
// the sound has ended, and at once when the playback is destroyed.
class TQtPlayback final : public TSoundPlayback {
public:
    TQtPlayback(const QAudioDevice& device, const QAudioFormat& format,
                std::shared_ptr<const TWaveSound> sound)
        : Sound(std::move(sound)),
          Bytes(QByteArray::fromRawData(
              reinterpret_cast<const char*>(Sound->Samples.data()),
              static_cast<qsizetype>(Sound->Samples.size() * sizeof(int16_t)))),
          Buffer(&Bytes), Sink(device, format) {
        Buffer.open(QIODevice::ReadOnly);
        QObject::connect(&Sink, &QAudioSink::stateChanged, &Sink, [this](QAudio::State state) {
            if (state == QAudio::IdleState) {
                Sink.stop();
            }
        });
        Sink.start(&Buffer);
    }
    ~TQtPlayback() override {
        // Cut the handler off first, so the state change that stop() causes cannot call back into
        // an object being destroyed.
        QObject::disconnect(&Sink, nullptr, nullptr, nullptr);
        Sink.stop();
    }

private:
    // The order of these members matters: each reads from the one before it, and destruction runs
    // in reverse, so the sink goes first and the samples last. fromRawData copies nothing, so
    // Bytes would dangle without Sound.
    std::shared_ptr<const TWaveSound> Sound; // the samples Bytes points into
    QByteArray Bytes;
    QBuffer Buffer;
    QAudioSink Sink;
};

QAudioFormat FormatOf(const TWaveSound& sound) {
    QAudioFormat format;
    format.setSampleRate(sound.SampleRate);
    format.setChannelCount(sound.Channels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

TWaveSound ConvertWaveSound(const TWaveSound& sound, int sampleRate, int channels) {
    TWaveSound converted;
    converted.SampleRate = sampleRate;
    converted.Channels = std::clamp(channels, 1, 2);
    const size_t frames = sound.Frames();
    if (frames == 0 || sampleRate <= 0 || sound.SampleRate <= 0) {
        return converted;
    }
    // Channels first: a mono sound on both sides, a stereo one mixed for a mono output.
    auto sampleAt = [&sound](size_t frame, int channel) -> double {
        const size_t base = frame * static_cast<size_t>(sound.Channels);
        if (sound.Channels == 1) {
            return sound.Samples[base];
        }
        // A negative channel asks for the average of both sides: left 100 and right 300 give 200.
        if (channel < 0) {
            return (static_cast<double>(sound.Samples[base]) + sound.Samples[base + 1]) / 2;
        }
        return sound.Samples[base + static_cast<size_t>(channel)];
    };
    // The step is the distance moved in the source per output frame. From 22050 Hz to 44100 Hz it
    // is 0.5, so 3 frames become 6, read at 0, 0.5, 1, 1.5, 2 and 2.5; at 2.5 both neighbours are
    // clamped to frame 2, which is simply held.
    const double step = static_cast<double>(sound.SampleRate) / sampleRate;
    const auto outFrames = static_cast<size_t>(std::ceil(static_cast<double>(frames) / step));
    converted.Samples.reserve(outFrames * static_cast<size_t>(converted.Channels));
    for (size_t i = 0; i < outFrames; ++i) {
        const double position = static_cast<double>(i) * step;
        const size_t left = std::min(static_cast<size_t>(position), frames - 1);
        const size_t right = std::min(left + 1, frames - 1);
        const double t = position - static_cast<double>(left);
        for (int c = 0; c < converted.Channels; ++c) {
            const int channel = converted.Channels == 1 ? -1 : c;
            const double value = sampleAt(left, channel) * (1 - t) + sampleAt(right, channel) * t;
            // The two weights add up to one, so the value stays between two 16-bit samples and the
            // cast cannot overflow.
            converted.Samples.push_back(static_cast<int16_t>(std::lround(value)));
        }
    }
    return converted;
}

std::unique_ptr<TSoundPlayback> TQtSoundOutput::Play(std::shared_ptr<const TWaveSound> sound) {
    if (!sound || sound->Samples.empty()) {
        return nullptr;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return nullptr;
    }
    QAudioFormat format = FormatOf(*sound);
    if (!device.isFormatSupported(format)) {
        const QAudioFormat preferred = device.preferredFormat();
        sound = std::make_shared<const TWaveSound>(
            ConvertWaveSound(*sound, preferred.sampleRate(), preferred.channelCount()));
        format = FormatOf(*sound);
        // Conversion returns no samples when the preferred rate is not positive, so that case ends
        // here as silence too.
        if (sound->Samples.empty() || !device.isFormatSupported(format)) {
            return nullptr;
        }
    }
    return std::make_unique<TQtPlayback>(device, format, std::move(sound));
}

} // namespace numbora
