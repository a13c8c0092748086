#include "platform/ui/qt/icons.h"

// PNG renderings of the drawn icons: no image plug-in to load at start.
QIcon LoadIcon(const QString& name)
{
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QString(":/icons/%1-%2.png").arg(name.toLower()).arg(size), QSize(size, size));
    return icon;
}
