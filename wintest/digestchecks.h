#pragma once

// The digests of other tools' lists (CNG's SHA, our BLAKE2b) against known values, at once and
// in pieces that cut their blocks anywhere.
void CheckListDigests();
