#pragma once

#include <QString>

// Which code takes the digests and the recovery arithmetic on this processor, and how many
// threads read files at once, one line each: what --version and the About box tell.
QString EngineKernelsText();
