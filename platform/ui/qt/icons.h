// The program's icons (TC, TC2, TC3), drawn by us (resources/icons/*.svg),
// from the Qt resources.
#pragma once

#include <QIcon>
#include <QString>

QIcon LoadIcon(const QString& name);
