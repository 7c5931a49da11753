/*
 * One watcher, made on the first start, watches the working folder; its change signal only raises
 * a flag, which callers poll and clear.
 */
#include "platform/window/folder_watch.h"

#include <QDir>
#include <QFileSystemWatcher>

#include "platform/window/qt_window.h"

static QFileSystemWatcher* watcher;
static bool signalled;

void FolderWatchStart()
{
    if (watcher || !EnsureApplication())
        return;
    watcher = new QFileSystemWatcher();
    watcher->addPath(QDir::currentPath());
    QObject::connect(watcher, &QFileSystemWatcher::directoryChanged, watcher, [] { signalled = true; });
}

bool FolderWatchSignalled()
{
    return signalled;
}

void FolderWatchRearm()
{
    signalled = false;
}
