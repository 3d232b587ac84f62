#include "translatedmessage.h"

#include "chunkplan.h"
#include "filestream.h"

#include <QCoreApplication>

QString Translated(const TMessageText &text)
{
    if (text.IsDecimal())
        return WithLocalDecimalPoint(QString::fromStdString(text.Text()));
    if (text.IsVerbatim())
        return QString::fromStdString(text.Text());
    std::vector<std::string> arguments;
    arguments.reserve(text.Arguments().size());
    // An argument may itself be a message with arguments, so this recurses; decimals and verbatim
    // texts end the recursion.
    for (const TMessageText &argument : text.Arguments())
        arguments.push_back(Translated(argument).toStdString());
    const QString pattern = QCoreApplication::translate(text.Context(), text.Text().c_str());
    return QString::fromStdString(FillPlaceholders(pattern.toStdString(), arguments));
}

QString ErrorText(const std::exception &error)
{
    // Errors without a worded text fall through to what(), which is read as UTF-8.
    if (const auto *worded = dynamic_cast<const EWordedError *>(&error))
        return Translated(worded->Text());
    return QString::fromUtf8(error.what());
}

QString ReadFaultReason(const std::exception &error)
{
    const auto *fileError = dynamic_cast<const EFileError *>(&error);
    if (fileError && fileError->Reason())
        return Translated(*fileError->Reason());
    return ErrorText(error);
}
