/*
 * Plays a wave file of the working folder through one QSoundEffect, created on first use and
 * reused, stopping the current sound before switching source.
 */
#include "platform/window/sound.h"

#include <QDir>
#include <QSoundEffect>
#include <QUrl>

#include "platform/files/names.h"
#include "platform/window/qt_window.h"

static QSoundEffect* effect;

bool SoundPlayFile(const char* name)
{
    // Receives the name as found on disk, which may differ from name in letter case.
    char found[kMaxPlainName + 1];
    if (!name || !IsPlainName(name) || !FindExistingName(name, found) || !EnsureApplication())
        return false;
    if (!effect)
        effect = new QSoundEffect();
    effect->stop();
    effect->setSource(QUrl::fromLocalFile(QDir::current().absoluteFilePath(QString::fromLocal8Bit(found))));
    effect->play();
    return true;
}
