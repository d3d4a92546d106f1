#include "platform/sound_player.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include <utility>

namespace {

class SoundOutput : public SoundPlayer {
public:
    void play(const QString& path) override
    {
        const bool resource = path.startsWith(QLatin1Char(':'));
        if (!resource && !QFileInfo::exists(path)) {
            QApplication::beep();
            return;
        }
        if (!effect_) {
            effect_ = new QSoundEffect(QCoreApplication::instance());
            QObject::connect(effect_, &QSoundEffect::statusChanged, effect_, [e = effect_.data()] {
                if (e->status() == QSoundEffect::Error)
                    QApplication::beep();
            });
        }
        const QUrl url = resource ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path);
        if (effect_->source() != url)
            effect_->setSource(url);
        effect_->play();
    }

private:
    QPointer<QSoundEffect> effect_;
};

SoundPlayer* installedPlayer = nullptr;

} // namespace

SoundPlayer& Sound()
{
    static SoundOutput output;
    return installedPlayer ? *installedPlayer : output;
}

SoundPlayer* InstallSoundPlayer(SoundPlayer* player)
{
    return std::exchange(installedPlayer, player);
}
