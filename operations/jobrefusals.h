#pragma once

#include <QString>

// Refusals that more than one job gives, each written once.

// A combine, verify or repair asked for without parts.
QString NoPartsRefusal();

// What a job would write under a name.
enum class TWrittenName {
    Output, // a combine's output file
    Chunks, // a split's chunks, named by the first of them
};

// Why a file at path cannot be written: Windows takes its name for a device and would store
// nothing. Empty where the name is no device name.
QString DeviceNameRefusal(const QString &path, TWrittenName what);
