// WAV sound through Qt Multimedia, created on the first sound so that programs and
// tests that play nothing never start the audio system.

#include "platform/qt/sound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace platform::qt {

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::Available() {
  if (available_ < 0) {
    available_ = QMediaDevices::audioOutputs().isEmpty() ? 0 : 1;
    if (available_) effect_ = std::make_unique<QSoundEffect>();
  }
  return available_ == 1;
}

void SoundPlayer::Stop() {
  if (effect_) effect_->stop();
}

void SoundPlayer::Play(const std::filesystem::path& file) {
  if (file.empty()) {
    Stop();
    return;
  }
  if (!Available()) return;
  effect_->stop();
  effect_->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
  effect_->setLoopCount(1);
  effect_->play();
}

}  // namespace platform::qt
