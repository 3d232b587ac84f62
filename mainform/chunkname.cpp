#include "mainform.h"

#include "fileservices.h"
#include "pathnames.h"

#include <QLineEdit>

void TMainForm::BuildChunkName()
{
    connect(edSource, &QLineEdit::textChanged, this, &TMainForm::SuggestChunkName);
    SuggestChunkName();
}

void TMainForm::SuggestChunkName()
{
    const QString name = FileNamePart(TrimmedInput(edSource->text()));
    // Left empty, the field stands for the source's name, which it shows greyed.
    edChunkName->setPlaceholderText(name);
    if (!ChunkNameIsSuggested())
        return;
    FSuggestedChunkName = name;
    edChunkName->setText(name);
}

bool TMainForm::ChunkNameIsSuggested() const
{
    return edChunkName->text().isEmpty() || edChunkName->text() == FSuggestedChunkName;
}
