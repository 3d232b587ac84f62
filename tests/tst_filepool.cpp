// The pool that reads files on several threads, against one thread reading them one by one with
// the system's MD5: the same digests, in the same order, whatever the count and the sizes.
#include "filepool.h"
#include "filestream.h"
#include "md5digest.h"
#include "md5stitched.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

constexpr qint64 MiB = 1024 * 1024;

QByteArray Bytes(qint64 size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = seed * 2654435761u + 1;
    for (qint64 i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        bytes[i] = char(state >> 24);
    }
    return bytes;
}

// The MD5 of the file and every byte it read, on the pool's thread.
class TDigestedFile : public TPooledFile
{
public:
    explicit TDigestedFile(std::filesystem::path path) : FPath(std::move(path)) {}

    bool Open() override
    {
        FStream.emplace(TFileStream::OpenRead(FPath));
        return true;
    }
    std::size_t Read(std::uint8_t *buffer, std::size_t size) override
    {
        return FStream->Read(buffer, size);
    }
    void AddFeeds(const std::uint8_t *data, std::size_t size, std::vector<TMd5Feed> &feeds) override
    {
        feeds.push_back({&FMd5, data, size});
    }
    void Fed(const std::uint8_t *, std::size_t size) override { FRead += size; }
    void Finish() override
    {
        FStream.reset();
        FDigest = FMd5.FinishHex();
    }

    std::string FDigest;
    std::uint64_t FRead = 0;

private:
    std::filesystem::path FPath;
    std::optional<TFileStream> FStream;
    TMd5Stream FMd5;
};

// Files of the sizes in a fresh folder, and their digests as one thread reads them.
struct TFixture
{
    QTemporaryDir Dir;
    std::vector<std::filesystem::path> Paths;
    std::vector<std::string> Expected;
    std::uint64_t Total = 0;

    explicit TFixture(const QList<qint64> &sizes)
    {
        for (qsizetype i = 0; i < sizes.size(); ++i) {
            const QString path =
                Dir.filePath(QStringLiteral("f.%1").arg(i + 1, 3, 10, QChar(u'0')));
            const QByteArray bytes = Bytes(sizes.at(i), quint32(i));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                qFatal("cannot write %s", qPrintable(path));
            file.close();
            Paths.push_back(path.toStdString());
            TFileStream stream = TFileStream::OpenRead(Paths.back());
            TMd5Digest digest;
            std::vector<char> buffer(MiB);
            while (const std::size_t got = stream.Read(buffer.data(), buffer.size()))
                digest.Update(buffer.data(), got);
            Expected.push_back(digest.FinishHex());
            Total += std::uint64_t(bytes.size());
        }
    }

    std::vector<std::unique_ptr<TDigestedFile>> Files() const
    {
        std::vector<std::unique_ptr<TDigestedFile>> files;
        for (const std::filesystem::path &path : Paths)
            files.push_back(std::make_unique<TDigestedFile>(path));
        return files;
    }
};

std::vector<TPooledFile *> Pointers(const std::vector<std::unique_ptr<TDigestedFile>> &files)
{
    std::vector<TPooledFile *> pointers;
    for (const auto &file : files)
        pointers.push_back(file.get());
    return pointers;
}

} // namespace

class TFilePoolTest : public QObject
{
    Q_OBJECT

private slots:
    void digestsAsOneThreadReadsThem_data();
    void digestsAsOneThreadReadsThem();
    void stopsBetweenFiles_data();
    void stopsBetweenFiles();
    void errorsStayWithTheirFile();
    void failureOfTheCallerEndsTheRun();
};

void TFilePoolTest::digestsAsOneThreadReadsThem_data()
{
    QTest::addColumn<QList<qint64>>("sizes");
    QTest::addColumn<int>("threads"); // 0: the machine's

    // A thread's buffer is 1 MiB, shared by up to four files side by side.
    const QList<qint64> edges{0, 1, MiB / 4 - 1, MiB / 4, MiB / 4 + 1, MiB - 1, MiB, MiB + 1};
    for (const int threads : {1, 2, 0}) {
        const QByteArray suffix =
            threads == 0 ? " on every core" : " on " + QByteArray::number(threads);
        QTest::newRow("one empty file" + suffix) << QList<qint64>{0} << threads;
        QTest::newRow("one byte" + suffix) << QList<qint64>{1} << threads;
        QTest::newRow("one buffer less one" + suffix) << QList<qint64>{MiB - 1} << threads;
        QTest::newRow("two, a buffer and one more" + suffix)
            << QList<qint64>{MiB, MiB + 1} << threads;
        QList<qint64> eleven;
        for (int i = 0; i < 11; ++i)
            eleven << (i < 10 ? 3 * MiB / 2 : 777);
        QTest::newRow("eleven, the last short" + suffix) << eleven << threads;
        QList<qint64> uneven;
        for (int i = 0; i < 300; ++i)
            uneven << edges.at(i % edges.size()) + (i % 7) * 4099;
        QTest::newRow("300 of uneven sizes" + suffix) << uneven << threads;
    }
}

// Every file read once, in full, with the digest one thread gives; the verdicts come in the files'
// order and the progress only grows, to the bytes of all files.
void TFilePoolTest::digestsAsOneThreadReadsThem()
{
    QFETCH(QList<qint64>, sizes);
    QFETCH(int, threads);

    const TFixture fixture(sizes);
    const auto files = fixture.Files();
    std::vector<std::size_t> order;
    std::uint64_t lastProgress = 0;
    TPoolCallbacks callbacks;
    callbacks.Finished = [&](std::size_t index, std::exception_ptr error) {
        QVERIFY(!error);
        order.push_back(index);
    };
    callbacks.Progress = [&](std::uint64_t done) {
        QVERIFY(done >= lastProgress);
        lastProgress = done;
    };
    QVERIFY(RunPooled(Pointers(files), threads == 0 ? MachineThreads() : std::size_t(threads),
                      callbacks));
    QCOMPARE(order.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        QCOMPARE(order[i], i);
        QCOMPARE(files[i]->FDigest, fixture.Expected[i]);
        QCOMPARE(files[i]->FRead, std::uint64_t(sizes.at(qsizetype(i))));
    }
    QCOMPARE(lastProgress, fixture.Total);
}

void TFilePoolTest::stopsBetweenFiles_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("threads");

    QTest::newRow("2 on 2") << 2 << 2;
    QTest::newRow("11 on 4") << 11 << 4;
    QTest::newRow("300 on every core") << 300 << 0;
}

// A stop asked after k files reports k files, and the threads have let go of every file once the
// run returns: the files are destroyed at once.
void TFilePoolTest::stopsBetweenFiles()
{
    QFETCH(int, count);
    QFETCH(int, threads);

    const TFixture fixture(QList<qint64>(count, 100003));
    for (int stopAfter = 0; stopAfter < count; stopAfter += std::max(1, count / 12)) {
        auto files = fixture.Files();
        int finished = 0;
        TPoolCallbacks callbacks;
        callbacks.Finished = [&](std::size_t index, std::exception_ptr error) {
            QVERIFY(!error);
            QCOMPARE(index, std::size_t(finished));
            QCOMPARE(files[index]->FDigest, fixture.Expected[index]);
            ++finished;
        };
        callbacks.Stop = [&] { return finished >= stopAfter; };
        QVERIFY(!RunPooled(Pointers(files), threads == 0 ? MachineThreads() : std::size_t(threads),
                           callbacks));
        QCOMPARE(finished, stopAfter);
        files.clear();
    }
}

// A file that cannot be opened is reported with its error in its place; the others are read.
void TFilePoolTest::errorsStayWithTheirFile()
{
    TFixture fixture(QList<qint64>(7, 300000));
    QVERIFY(QFile::remove(QString::fromStdString(fixture.Paths[3].string())));
    const auto files = fixture.Files();
    std::vector<std::string> errors(files.size());
    TPoolCallbacks callbacks;
    callbacks.Finished = [&](std::size_t index, std::exception_ptr error) {
        if (!error)
            return;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception &failure) {
            errors[index] = failure.what();
        }
    };
    QVERIFY(RunPooled(Pointers(files), 3, callbacks));
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i == 3) {
            QCOMPARE(errors[i], "Unable to open file \"" + fixture.Paths[i].string() +
                                    "\": No such file or directory");
            continue;
        }
        QCOMPARE(errors[i], std::string());
        QCOMPARE(files[i]->FDigest, fixture.Expected[i]);
    }
}

// What the caller throws on a file's verdict stops the threads and comes back from the run.
void TFilePoolTest::failureOfTheCallerEndsTheRun()
{
    const TFixture fixture(QList<qint64>(40, 200000));
    auto files = fixture.Files();
    TPoolCallbacks callbacks;
    callbacks.Finished = [](std::size_t index, std::exception_ptr) {
        if (index == 5)
            throw std::runtime_error("refused");
    };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, RunPooled(Pointers(files), 4, callbacks));
    files.clear();
}

QTEST_GUILESS_MAIN(TFilePoolTest)
#include "tst_filepool.moc"
