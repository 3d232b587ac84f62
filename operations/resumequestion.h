#pragma once

#include <QString>
#include <QtGlobal>

// What a job does with what a stopped run of it left.
enum class TResumeChoice {
    Ask,   // the question Resume: Yes goes on from it, No starts again
    Yes,   // goes on from it without asking
    Never, // leaves it to the questions of a new run
};

enum class TResumeOf { Combine, Split };

// "Resume the stopped combine from 1.50 GB?": Yes goes on from the bytes kept, the other
// answer starts again.
QString ResumeQuestion(TResumeOf run, qint64 keptBytes);

// The answer to the question that starts again.
QString StartAgainAnswer();
