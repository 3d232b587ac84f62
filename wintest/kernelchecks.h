#pragma once

// GF(2^16) arithmetic and every region kernel this processor runs, against the portable one.
void CheckKernels();
