#include "widgets/win/play_wave_file.h"

#include "widgets/win/sound_output.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

namespace numbora {

TPlayWaveFile::TPlayWaveFile(const std::string& path)
    : Watcher(std::make_unique<QFutureWatcher<TDecoded>>()) {
    QObject::connect(Watcher.get(), &QFutureWatcherBase::finished, Watcher.get(),
                     [this] { Start(); });
    auto promise = std::make_shared<QPromise<TDecoded>>();
    promise->start();
    Watcher->setFuture(promise->future());
    // Destroying the player drops the watcher; a decoding still under way then finishes
    // on its own and its sound goes nowhere.
    QThreadPool::globalInstance()->start([promise, path] {
        if (std::optional<TWaveSound> sound = DecodeWaveFile(path)) {
            promise->addResult(std::make_shared<const TWaveSound>(std::move(*sound)));
        }
        promise->finish();
    });
}

TPlayWaveFile::~TPlayWaveFile() = default;

void TPlayWaveFile::Start() {
    Decoded = true;
    const QFuture<TDecoded> future = Watcher->future();
    if (future.resultCount() > 0) {
        Playback = SoundOutput().Play(future.result());
    }
}

} // namespace numbora
