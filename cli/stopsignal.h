#pragma once

// SIGINT and SIGTERM ask the running job to stop between steps; a second one ends the program
// at once, as it would without the handler.
void InstallStopSignalHandlers();

bool StopSignalled();
