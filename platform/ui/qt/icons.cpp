#include "platform/ui/qt/icons.h"

QIcon LoadIcon(const QString& name)
{
    return QIcon(":/icons/" + name.toLower() + ".svg");
}
