#include "platform/sound_effect/sound_effect_player.h"

#include <QApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

class QtSoundEffectPlayer : public SoundEffectPlayer {
public:
    void play(const QUrl& source) override
    {
        if (!effect_) {
            effect_ = new QSoundEffect(QCoreApplication::instance());
            QObject::connect(effect_, &QSoundEffect::statusChanged, effect_, [e = effect_.data()] {
                if (e->status() == QSoundEffect::Error)
                    QApplication::beep();
            });
        }
        if (effect_->source() != source)
            effect_->setSource(source);
        effect_->play();
    }

private:
    QPointer<QSoundEffect> effect_;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundEffectPlayer* KelvaneCreateSoundEffectPlayer()
{
    return new QtSoundEffectPlayer;
}
