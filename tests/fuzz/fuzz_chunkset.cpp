// Names of parts as a folder or a selection gives them, one per line: read as chunk names and
// checked as a set. A valid set is ordered by number without gaps or duplicates; a refusal
// always says why.

#include "chunknames.h"
#include "fuzzinput.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

namespace {

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList parts = text.split(u'\n');

    for (const QString &part : parts) {
        QString base;
        qint64 number = 0;
        if (ParseChunkName(part, base, number))
            FUZZ_REQUIRE(!base.isEmpty() && number >= 0);
        else
            FUZZ_REQUIRE(base.isEmpty() && number == 0);
    }
    DefaultOutputName(parts);

    QStringList ordered;
    QString message;
    if (ValidateChunkSet(parts, ordered, message)) {
        FUZZ_REQUIRE(ordered.size() == parts.size());
        qint64 previous = -1;
        for (const QString &path : ordered) {
            QString base;
            qint64 number = 0;
            FUZZ_REQUIRE(ParseChunkName(path.section(u'/', -1), base, number));
            FUZZ_REQUIRE(previous < 0 || number == previous + 1);
            previous = number;
        }
    } else {
        FUZZ_REQUIRE(ordered.isEmpty() && !message.isEmpty());
    }
    return 0;
}
