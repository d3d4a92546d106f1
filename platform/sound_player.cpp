#include "platform/sound_player.h"

#include "platform/sound_effect/sound_effect_player.h"
#include "platform/sound_file_url.h"

#include <QApplication>
#include <QLibrary>
#include <QUrl>

#include <memory>
#include <utility>

namespace {

// The player of the module beside the executable, else of the build tree's;
// null when neither loads.
std::unique_ptr<SoundEffectPlayer> LoadSoundEffectPlayer()
{
    const QString besideProgram =
        QCoreApplication::applicationDirPath() + QStringLiteral("/kelvane_sound_effect.so");
    for (const QString& path : {besideProgram, QStringLiteral(KELVANE_SOUND_EFFECT_MODULE)}) {
        QLibrary module(path);
        // The module stays loaded to the end: QLibrary's end does not unload it.
        const auto create = reinterpret_cast<CreateSoundEffectPlayerFunction>(
            module.resolve(CreateSoundEffectPlayerName));
        if (create)
            return std::unique_ptr<SoundEffectPlayer>(create());
    }
    return nullptr;
}

class SoundOutput : public SoundPlayer {
public:
    void play(const QString& path) override
    {
        const bool resource = path.startsWith(QLatin1Char(':'));
        const QUrl source = resource ? QUrl(QStringLiteral("qrc") + path) : files_.Of(path);
        if (source.isEmpty()) {
            QApplication::beep();
            return;
        }
        if (!loaded_) {
            loaded_ = true;
            player_ = LoadSoundEffectPlayer();
        }
        if (!player_) {
            QApplication::beep();
            return;
        }
        player_->play(source);
    }

private:
    SoundFileUrl files_;
    bool loaded_ = false;
    std::unique_ptr<SoundEffectPlayer> player_;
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
