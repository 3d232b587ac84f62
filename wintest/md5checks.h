#pragma once

// The stitched MD5, every variant this processor runs, against the system's (CNG).
void CheckStitchedMd5();
