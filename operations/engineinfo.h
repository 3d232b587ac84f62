#pragma once

#include <QString>

// Which code takes the digests and the recovery arithmetic on this processor, one line each:
// what --version and the About box tell.
QString EngineKernelsText();
