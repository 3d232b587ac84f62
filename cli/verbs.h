#pragma once

#include <QStringList>

// Each verb reads its arguments (the program first, the verb left out), runs its job and gives
// the exit status.
int RunSplitVerb(const QStringList &arguments);
int RunCombineVerb(const QStringList &arguments);
int RunVerifyVerb(const QStringList &arguments);
int RunRepairVerb(const QStringList &arguments);
int RunProtectVerb(const QStringList &arguments);
