#include "mainform.h"

#include "chunknames.h"
#include "describedset.h"
#include "folderparts.h"
#include "pathnames.h"

#include <QDir>
#include <QFileInfo>
#include <QRadioButton>

#include <algorithm>

void TMainForm::OpenPaths(const QStringList &paths, TOpenMode mode)
{
    if (const QString refusal = OpenRefusal(); !refusal.isEmpty()) {
        SetStatus(refusal);
        return;
    }
    QStringList absolute;
    QStringList missing;
    for (const QString &path : paths) {
        const QString native =
            QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
        (QFileInfo::exists(native) ? absolute : missing).append(native);
    }
    if (mode == TOpenMode::Auto && !absolute.isEmpty())
        mode = ModeAsked(absolute);
    if (mode == TOpenMode::Split) {
        rbSplit->setChecked(true);
        if (absolute.size() == 1 && QFileInfo(absolute.constFirst()).isFile())
            ChooseSource(absolute.constFirst());
    } else if (mode != TOpenMode::Auto) {
        rbCombine->setChecked(true);
        AddForCombine(absolute);
    }
    if (!missing.isEmpty())
        FDialogs->Error(tr("Not found:") + QLatin1Char('\n') + missing.join(QLatin1Char('\n')));
    if (mode == TOpenMode::Verify && !FParts.isEmpty())
        RunHandler(&TMainForm::VerifyClick);
}

TOpenMode TMainForm::ModeAsked(const QStringList &paths)
{
    // One describing file among many paths is enough for a verify, and it is looked for before the
    // source question.
    const bool describes = std::any_of(paths.cbegin(), paths.cend(), [](const QString &path) {
        return QFileInfo(path).isFile() && DescribesChunkSet(FileNamePart(path));
    });
    if (describes)
        return TOpenMode::Verify;
    return OpensAsSource(paths) ? TOpenMode::Split : TOpenMode::Combine;
}

void TMainForm::AddForCombine(const QStringList &paths)
{
    QStringList files;
    // Folders are tested first, so that one named like a chunk is still searched as a folder. A
    // chunk already listed is passed over: of three chunks dropped together, the first may bring
    // in the other two, and their set is not searched again.
    for (const QString &path : paths) {
        const QString name = FileNamePart(path);
        if (QFileInfo(path).isDir())
            AddFolderParts(path);
        else if (DescribesChunkSet(name))
            AddDescribedSet(path);
        else if (!LooksLikeChunkName(name))
            files.append(path);
        else if (!FPartKeys.contains(PathNameKey(path)))
            AddChunkSet(path);
    }
    // Added in one call, so the table is rebuilt once for all of them.
    if (!files.isEmpty())
        AddPartFiles(files);
}

void TMainForm::AddDescribedSet(const QString &path)
{
    AddFoundParts([&path] { return DescribedChunkSet(path); },
                  [&path](int added) { return ChunkSetAddedText(added, path); });
}
