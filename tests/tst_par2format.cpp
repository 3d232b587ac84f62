#include "crc32.h"
#include "filestream.h"
#include "par2coding.h"
#include "par2packets.h"
#include "recoveryerror.h"
#include "recoveryfiles.h"
#include "recoveryplan.h"
#include "recoveryrepair.h"
#include "recoveryset.h"
#include "recoveryverify.h"
#include "tst_par2fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <random>

using namespace par2;

namespace {

// The length is passed on explicitly because packets contain zero bytes, at which a plain C string
// would end.
QByteArray Bytes(const std::string &text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

// Built from a pointer into the array, so keep the array alive and unchanged while the result is
// in use. The start must not lie past the end: the difference is cast to an unsigned type and
// would become huge.
TBytes Span(const QByteArray &bytes, qsizetype from = 0)
{
    return TBytes(reinterpret_cast<const std::uint8_t *>(bytes.constData()) + from,
                  std::size_t(bytes.size() - from));
}

TMd5 Md5Text(const char *text)
{
    return Md5Of(text, std::strlen(text));
}

// Reads from the highest byte down, so the byte at "at" ends up lowest: 00 02 and six zeros give
// 512. The cast to quint8 keeps a byte above 0x7f from being sign-extended over the bits already
// gathered. Eight bytes must exist from that position on.
quint64 LittleEndian64(const QByteArray &bytes, qsizetype at)
{
    quint64 value = 0;
    for (int i = 7; i >= 0; --i)
        value = value << 8 | quint8(bytes[at + i]);
    return value;
}

// The inverse of LittleEndian64. It overwrites eight existing bytes and does not grow the array,
// so the caller has to make sure they are there.
void PutLittleEndian64(QByteArray &bytes, qsizetype at, quint64 value)
{
    for (int i = 0; i < 8; ++i)
        bytes[at + i] = char(value >> (8 * i));
}

// The header of one packet checked independently of the library: magic, length, and MD5 over
// everything from the set ID on. Returns the body.
TBytes CheckedBody(const QByteArray &packet)
{
    // The magic has a zero byte in the middle; without the length 8 only "PAR2" would be compared.
    // A failed check returns an empty body, so the test fails when it reads the packet from that.
    if (!packet.startsWith(QByteArray("PAR2\0PKT", 8)))
        return {};
    // The length field at offset 8 counts the header too, and packets are whole multiples of 4
    // bytes.
    if (LittleEndian64(packet, 8) != quint64(packet.size()) || packet.size() % 4 != 0)
        return {};
    // The header is 64 bytes: magic at 0, length at 8, MD5 at 16, set ID at 32, type at 48. The
    // digest cannot cover itself, so it starts at 32.
    if (QCryptographicHash::hash(packet.mid(32), QCryptographicHash::Md5) != packet.mid(16, 16))
        return {};
    return Span(packet, 64);
}

// A small but complete set: one file "data.001" of 1000 bytes in slices of 512, one recovery
// slice. Parts can be replaced to make it malformed.
struct TSmallSet
{
    // The slice size is fixed here; the file's ID follows in the constructor, once it can be
    // computed.
    TMainPacket Main{512, {}, {}};
    TFileDescriptionPacket Description;
    TSliceChecksumPacket Checksums;
    // Exponent 0 and as many bytes as a slice has. The data is filler, not computed from a file,
    // so the set is good for reading but not for a repair.
    TRecoverySlicePacket Recovery{0, std::vector<std::uint8_t>(512, 0x5a)};

    // The order matters: the file ID is computed from the first digest, the length and the name,
    // so these are set first. The main and checksum packets then take over the ID. The digests are
    // those of short words, as no file of 1000 bytes exists.
    TSmallSet()
    {
        Description.Md5First16k = Md5Text("head");
        Description.FileMd5 = Md5Text("file");
        Description.Length = 1000;
        Description.Name = "data.001";
        Description.FileId = TFileDescriptionPacket::ComputeFileId(
            Description.Md5First16k, Description.Length, Description.Name);
        Main.RecoveryFileIds = {Description.FileId};
        Checksums.FileId = Description.FileId;
        // 1000 bytes in slices of 512 make two slices, the second one partly filled, so two
        // checksum entries are needed.
        Checksums.Slices = {{Md5Text("a"), 1}, {Md5Text("b"), 2}};
    }
    // Computed from the main packet at the time of the call. Packets written before and after a
    // change to Main therefore belong to different sets.
    TMd5 SetId() const { return Main.SetId(); }
    QByteArray MainBytes() const { return Bytes(Main.Write()); }
    QByteArray DescriptionBytes() const { return Bytes(Description.Write(SetId())); }
    QByteArray ChecksumBytes() const { return Bytes(Checksums.Write(SetId())); }
    QByteArray RecoveryBytes() const { return Bytes(Recovery.Write(SetId())); }
    QByteArray CreatorBytes() const { return Bytes(TCreatorPacket{"test"}.Write(SetId())); }
    QByteArray All() const
    {
        return MainBytes() + DescriptionBytes() + ChecksumBytes() + RecoveryBytes() +
               CreatorBytes();
    }
    // A packet of this set with any body, its MD5 right.
    QByteArray Packet(const TPacketType &type, const QByteArray &body) const
    {
        return Bytes(MakePacket(SetId(), type,
                                std::string_view(body.constData(), std::size_t(body.size()))));
    }
};

// Builds the body by hand: 8 bytes of slice size, 4 bytes of file count, then 16 filler bytes per
// ID. The count is independent of the IDs really present, so the two can be made to disagree.
QByteArray MainBody(quint64 sliceSize, quint32 count, int ids)
{
    QByteArray body(12 + 16 * ids, '\x11');
    PutLittleEndian64(body, 0, sliceSize);
    for (int i = 0; i < 4; ++i)
        body[8 + i] = char(count >> (8 * i));
    return body;
}

// An empty result means that a set was read; the slice count is stored only then. Taking the first
// set relies on ReadRecoverySets throwing when it finds none. An exception of another type is not
// caught and fails the test. Each call overwrites the same set.par2.
QString ReadError(const QString &folder, const QByteArray &fileBytes, int *recoverySlices = nullptr)
{
    const QString path = folder + QStringLiteral("/set.par2");
    WriteFileBytes(path, fileBytes);
    const std::vector<std::filesystem::path> paths{FsPath(path)};
    try {
        const std::vector<TRecoverySet> sets = ReadRecoverySets(paths);
        if (recoverySlices)
            *recoverySlices = int(sets.front().RecoverySlices.size());
        return {};
    } catch (const ERecoveryError &error) {
        return QString::fromUtf8(error.what());
    }
}

} // namespace

class TPar2FormatTest : public QObject
{
    Q_OBJECT

private slots:
    void crc32KnownAnswers();
    void inputSliceConstantsAreTheFormats();
    void fileIdsOrderAsLittleEndianNumbers_data();
    void fileIdsOrderAsLittleEndianNumbers();
    void packetsRoundTrip();
    void namesArePaddedWithZeros_data();
    void namesArePaddedWithZeros();
    void plansSlices_data();
    void plansSlices();
    void refusesPlans_data();
    void refusesPlans();
    void recoveryFileNamesAndCleanup();
    void malformedPackets_data();
    void malformedPackets();
    void refusesNamesOutsideTheFolder_data();
    void refusesNamesOutsideTheFolder();
    void keepsSetsApart();
    void claimedSizesArePaddedToNothing();
    void refusesRepairsBeyondTheSolvableSize();
    void mutatedRecoveryFilesNeverCrash();
};

void TPar2FormatTest::crc32KnownAnswers()
{
    // The standard check value of CRC-32 for these nine digits.
    QCOMPARE(Crc32("123456789", 9), 0xCBF43926u);
    QCOMPARE(Crc32("", 0), 0u);
    // Fed in pieces of every split point, the same as at once.
    const QByteArray data = PatternBytes(100, 3);
    const std::uint32_t whole = Crc32(data.constData(), std::size_t(data.size()));
    // Both ends are included, so either piece can be empty. The third argument carries the CRC of
    // the first piece into the second.
    for (int split = 0; split <= data.size(); ++split)
        QCOMPARE(Crc32(data.constData() + split, std::size_t(data.size() - split),
                       Crc32(data.constData(), std::size_t(split))),
                 whole);

    // Against the definition, bit by bit, on every length around the bounds where the fast
    // paths take over and on large ones, at odd addresses.
    const auto bitwise = [](const char *bytes, std::size_t size) {
        // CRC-32 as defined: the register starts with all bits set, takes the low bit first, and
        // is inverted at the end.
        std::uint32_t crc = 0xFFFFFFFFu;
        for (std::size_t i = 0; i < size; ++i) {
            crc ^= std::uint8_t(bytes[i]);
            // 0u - (crc & 1u) is a mask of all ones when the low bit is set and 0 otherwise, so
            // the polynomial is applied exactly when a 1 is shifted out.
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    };
    // The spare 100 bytes cover the longest read: 1048576 + 7 bytes from offset 7.
    const QByteArray large = PatternBytes(1048576 + 100, 11);
    QList<qsizetype> sizes;
    for (qsizetype size = 0; size <= 300; ++size)
        sizes << size;
    // Apart from 4096 these are no multiples of a power-of-two block, so a tail is left over after
    // the wide steps.
    sizes << 4096 << 4096 + 13 << 65536 + 63 << 1048576 + 7;
    for (const qsizetype size : sizes)
        for (const qsizetype offset : {0, 1, 7})
            QCOMPARE(Crc32(large.constData() + offset, std::size_t(size)),
                     bitwise(large.constData() + offset, std::size_t(size)));
}

void TPar2FormatTest::inputSliceConstantsAreTheFormats()
{
    // The constants are powers of 2 in GF(2^16) whose exponent shares no factor with 65535 = 3 * 5
    // * 17 * 257. That leaves the exponents 1, 2, 4, 7, 8, 11, 13, 14, 16, 19, 22 and so on. From
    // 16 on the field's polynomial reduces the value: 2^16 becomes 4107, and 2^19 is 8 * 4107 =
    // 32856. Exactly 32768 such exponents exist below 65535, which is where the limit on input
    // slices comes from.
    const std::vector<gf16::Element> constants = InputSliceConstants(MaxInputSlices);
    const std::vector<gf16::Element> first(constants.begin(), constants.begin() + 11);
    QCOMPARE(first, (std::vector<gf16::Element>{2, 4, 16, 128, 256, 2048, 8192, 16384, 4107, 32856,
                                                17132}));
    QCOMPARE(constants.size(), std::size_t(MaxInputSlices));
}

void TPar2FormatTest::fileIdsOrderAsLittleEndianNumbers_data()
{
    QTest::addColumn<int>("lowByte");
    QTest::addColumn<int>("highByte");
    QTest::addColumn<bool>("less");
    // a has byte 0 = lowByte and byte 15 = highByte; b has 0x80 in both.
    QTest::newRow("last byte decides") << 0xff << 0x00 << true;
    // Byte 15 is 0x80 on both sides, so the comparison falls through to byte 0, where 0x00 is less
    // than 0x80.
    QTest::newRow("first byte only when the rest is equal") << 0x00 << 0x80 << true;
    QTest::newRow("greater last byte") << 0x00 << 0x81 << false;
    // Equal IDs must not count as less, or the function could not serve as an ordering for
    // sorting.
    QTest::newRow("equal") << 0x80 << 0x80 << false;
}

void TPar2FormatTest::fileIdsOrderAsLittleEndianNumbers()
{
    QFETCH(int, lowByte);
    QFETCH(int, highByte);
    QFETCH(bool, less);
    // Both start zeroed, so the 14 bytes in between are equal and only the two set below can
    // decide.
    TMd5 a{};
    TMd5 b{};
    a[0] = std::uint8_t(lowByte);
    a[15] = std::uint8_t(highByte);
    b[0] = 0x80;
    b[15] = 0x80;
    QCOMPARE(FileIdLess(a, b), less);
}

void TPar2FormatTest::packetsRoundTrip()
{
    const TSmallSet set;
    // The set ID is the MD5 of the main packet's body.
    const QByteArray main = set.MainBytes();
    // The body starts after the 64-byte header, so this hashes everything behind it.
    QCOMPARE(QCryptographicHash::hash(main.mid(64), QCryptographicHash::Md5),
             QByteArray(reinterpret_cast<const char *>(set.SetId().data()), 16));
    QCOMPARE(main.mid(32, 16), main.mid(32, 16));
    // The type is compared with its zero bytes, hence the explicit length: "PAR 2.0", a zero,
    // "Main" and four zeros make 16.
    QCOMPARE(main.mid(48, 16), QByteArray("PAR 2.0\0Main\0\0\0\0", 16));
    // Header, then 8 bytes of slice size and 4 of file count, then one file ID: 92 bytes in all.
    QCOMPARE(main.size(), 64 + 12 + 16);
    const std::optional<TMainPacket> mainRead = TMainPacket::Read(CheckedBody(main));
    // On failure the macro leaves the test, so the optional is not dereferenced empty below.
    QVERIFY(mainRead);
    QCOMPARE(mainRead->SliceSize, quint64(512));
    QVERIFY(mainRead->RecoveryFileIds == set.Main.RecoveryFileIds);

    const QByteArray description = set.DescriptionBytes();
    // "FileDesc" fills the second half of the type completely, so unlike the main packet's type it
    // has no zeros at the end.
    QCOMPARE(description.mid(48, 16), QByteArray("PAR 2.0\0FileDesc", 16));
    const std::optional<TFileDescriptionPacket> descriptionRead =
        TFileDescriptionPacket::Read(CheckedBody(description));
    QVERIFY(descriptionRead);
    QVERIFY(descriptionRead->FileId == set.Description.FileId);
    QVERIFY(descriptionRead->FileMd5 == set.Description.FileMd5);
    QVERIFY(descriptionRead->Md5First16k == set.Description.Md5First16k);
    QCOMPARE(descriptionRead->Length, quint64(1000));
    QCOMPARE(descriptionRead->Name, std::string("data.001"));

    const QByteArray checksums = set.ChecksumBytes();
    QCOMPARE(checksums.mid(48, 16), QByteArray("PAR 2.0\0IFSC\0\0\0\0", 16));
    // The file ID takes 16 bytes, and each slice 20: an MD5 of 16 and a CRC-32 of 4. With two
    // slices the packet has 120 bytes.
    QCOMPARE(checksums.size(), 64 + 16 + 2 * 20);
    const std::optional<TSliceChecksumPacket> checksumsRead =
        TSliceChecksumPacket::Read(CheckedBody(checksums));
    QVERIFY(checksumsRead);
    QVERIFY(checksumsRead->Slices == set.Checksums.Slices);

    // The streamed form of a recovery packet (header made after the data) equals the whole.
    const QByteArray recovery = set.RecoveryBytes();
    QCOMPARE(recovery.mid(48, 16), QByteArray("PAR 2.0\0RecvSlic", 16));
    const std::optional<TRecoverySlicePacket> recoveryRead =
        TRecoverySlicePacket::Read(CheckedBody(recovery));
    QVERIFY(recoveryRead);
    QCOMPARE(recoveryRead->Exponent, 0u);
    QVERIFY(recoveryRead->Data == set.Recovery.Data);
    // The MD5 stands in the header, ahead of the data it covers. The digest is therefore started
    // with the set ID and the exponent, fed the data, and finished before Head can build the bytes
    // that go in front.
    TPacketDigest digest = TRecoverySlicePacket::StartDigest(set.SetId(), 0);
    digest.Update(set.Recovery.Data.data(), set.Recovery.Data.size());
    QCOMPARE(Bytes(TRecoverySlicePacket::Head(set.SetId(), 0, 512, digest.Finish())),
             recovery.left(TRecoverySlicePacket::DataOffset));

    const QByteArray creator = set.CreatorBytes();
    QCOMPARE(creator.mid(48, 16), QByteArray("PAR 2.0\0Creator\0", 16));
    QCOMPARE(TCreatorPacket::Read(CheckedBody(creator))->Client, std::string("test"));
}

void TPar2FormatTest::namesArePaddedWithZeros_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bodySize");
    // The fixed fields take 56 bytes: file ID, two digests and an 8-byte length. The name is
    // filled up to a multiple of 4, and one that already fits gets no extra zeros.
    QTest::newRow("4 bytes, no padding") << QStringLiteral("a.01") << 56 + 4;
    QTest::newRow("5 bytes") << QStringLiteral("a.001") << 56 + 8;
    QTest::newRow("7 bytes") << QStringLiteral("abc.001") << 56 + 8;
    // Bytes count, not characters: the four accented letters take two bytes each in UTF-8, so 11
    // characters are 15 bytes, padded to 16.
    QTest::newRow("UTF-8") << QStringLiteral("Ünïcödé.001") << 56 + 16;
}

void TPar2FormatTest::namesArePaddedWithZeros()
{
    QFETCH(QString, name);
    QFETCH(int, bodySize);
    TFileDescriptionPacket packet;
    packet.Name = name.toStdString();
    const QByteArray bytes = Bytes(packet.Write(TMd5{}));
    QCOMPARE(bytes.size(), 64 + bodySize);
    // Starts right behind the name. For the 4-byte name this is the end of the packet, so the
    // padding is empty.
    const QByteArray padding = bytes.mid(64 + 56 + qsizetype(packet.Name.size()));
    QCOMPARE(padding, QByteArray(padding.size(), '\0'));
    // Reading has to strip the padding again, or the name would come back with zeros at its end.
    QCOMPARE(QString::fromStdString(TFileDescriptionPacket::Read(CheckedBody(bytes))->Name), name);
}

void TPar2FormatTest::plansSlices_data()
{
    QTest::addColumn<QList<quint64>>("sizes");
    QTest::addColumn<quint32>("chunksToRebuild");
    QTest::addColumn<quint64>("sliceSize");
    QTest::addColumn<quint32>("inputSlices");
    QTest::addColumn<quint32>("recoverySlices");
    constexpr quint64 MiB = 1024 * 1024;
    // Ten chunks of 100 MiB and one of 24 MiB add up to 1024 MiB.
    QList<quint64> eleven(10, 100 * MiB);
    eleven.append(24 * MiB);
    // Rebuilding one chunk from four slices means quarters of 25 MiB. The ten large chunks take 4
    // each and the last one 1, so 41 input slices.
    QTest::newRow("1 GiB in 100 MiB, one chunk") << eleven << 1u << 100 * MiB / 4 << 41u << 4u;
    // Two chunks reach four recovery slices with halves: 10 * 2 + 1 = 21 input slices and 2 * 2 =
    // 4 recovery slices.
    QTest::newRow("1 GiB in 100 MiB, two chunks") << eleven << 2u << 100 * MiB / 2 << 21u << 4u;
    // With eight chunks to rebuild, whole-chunk slices already give more than four recovery
    // slices, so nothing is divided.
    QTest::newRow("1 GiB in 100 MiB, eight chunks: one slice each")
        << eleven << 8u << 100 * MiB << 11u << 8u;
    // 1000001 / 4 is rounded up to 250001 and then to the next multiple of 4, 250004. The large
    // chunks need 4 slices each and the 3-byte chunk 1, which makes 9.
    QTest::newRow("odd sizes round up to a multiple of 4")
        << QList<quint64>{1000001, 1000001, 3} << 1u << quint64(250004) << 9u << 4u;
    QTest::newRow("small chunks: one slice each")
        << QList<quint64>{5000, 5000, 10} << 2u << quint64(5000) << 3u << 2u;
    // A quarter would be 50000 bytes, below the floor, so 65536 is used. 200000 bytes then still
    // take 4 slices, the last one barely filled. The row above shows that the floor does not push
    // a slice beyond the largest chunk.
    QTest::newRow("slices never below 64 KiB")
        << QList<quint64>{200000, 200000} << 1u << quint64(65536) << 8u << 4u;
    // The empty chunk counts as a chunk but adds nothing to the input slices.
    QTest::newRow("empty chunk has no slice")
        << QList<quint64>{4096, 0} << 1u << quint64(4096) << 1u << 1u;
    // Exactly at the limit of input slices, so this must still be accepted.
    QList<quint64> many(32768, 1000);
    QTest::newRow("32768 chunks fit one slice each") << many << 1u << quint64(1000) << 32768u << 1u;
    // Halves would not do either: 2 * 20000 = 40000 slices are still above 32768, so only one
    // slice per chunk fits.
    QList<quint64> manyLarge(20000, 10 * MiB);
    // 4 slices of 2.5 MiB would make 80,000 slices: larger slices until they fit.
    QTest::newRow("20000 chunks of 10 MiB") << manyLarge << 1u << quint64(10 * MiB) << 20000u << 1u;
}

void TPar2FormatTest::plansSlices()
{
    QFETCH(QList<quint64>, sizes);
    QFETCH(quint32, chunksToRebuild);
    QFETCH(quint64, sliceSize);
    QFETCH(quint32, inputSlices);
    QFETCH(quint32, recoverySlices);
    // Copied element by element because quint64 and std::uint64_t can be different types of the
    // same width.
    const std::vector<std::uint64_t> chunkSizes(sizes.begin(), sizes.end());
    const TRecoveryPlan plan = PlanRecovery(chunkSizes, chunksToRebuild);
    QCOMPARE(plan.SliceSize, sliceSize);
    QCOMPARE(plan.InputSliceCount, inputSlices);
    QCOMPARE(plan.RecoverySliceCount, recoverySlices);
    QCOMPARE(plan.ChunksToRebuild, chunksToRebuild);
    QCOMPARE(plan.SliceSize % 4, quint64(0));
}

void TPar2FormatTest::refusesPlans_data()
{
    QTest::addColumn<QList<quint64>>("sizes");
    QTest::addColumn<quint32>("chunksToRebuild");
    QTest::addColumn<QString>("message");
    QTest::newRow("no chunk") << QList<quint64>{} << 1u
                              << QStringLiteral("Recovery data needs at least one chunk.");
    QTest::newRow("N is 0") << QList<quint64>{10} << 0u
                            << QStringLiteral("The number of chunks that recovery data can "
                                              "rebuild must be at least 1.");
    // One more than the chunks there are. This row and the next also fix the wording, "3 chunks"
    // against "1 chunk".
    QTest::newRow("N above the chunk count")
        << QList<quint64>{10, 10, 10} << 4u
        << QStringLiteral("Recovery data cannot rebuild 4 chunks of a split into 3 chunks.");
    QTest::newRow("N above one chunk")
        << QList<quint64>{10} << 2u
        << QStringLiteral("Recovery data cannot rebuild 2 chunks of a split into 1 chunk.");
    // One chunk past the limit that the 32768-chunk plan just meets.
    QTest::newRow("more than 32768 chunks")
        << QList<quint64>(32769, 10) << 1u
        << QStringLiteral("Recovery data can protect at most 32768 chunks; this split has 32769.");
    // The number to rebuild equals the chunk count, so that check passes and the bound of 2048 for
    // one repair is what refuses it.
    QTest::newRow("more chunks to rebuild than one repair solves")
        << QList<quint64>(2049, 10) << 2049u
        << QStringLiteral("Recovery data can rebuild at most 2048 chunks.");
    // There are chunks, but without a single byte they give no slice to compute from.
    QTest::newRow("only empty chunks")
        << QList<quint64>{0, 0} << 1u
        << QStringLiteral("Recovery data cannot protect chunks that are all empty.");
}

void TPar2FormatTest::refusesPlans()
{
    QFETCH(QList<quint64>, sizes);
    QFETCH(quint32, chunksToRebuild);
    QFETCH(QString, message);
    const std::vector<std::uint64_t> chunkSizes(sizes.begin(), sizes.end());
    try {
        PlanRecovery(chunkSizes, chunksToRebuild);
        QFAIL("no refusal");
    } catch (const ERecoveryError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

void TPar2FormatTest::recoveryFileNamesAndCleanup()
{
    // The arguments are the stem, the first recovery slice, the number of slices and the digits to
    // pad to: 8, 8 and width 2 give "vol08+08".
    QCOMPARE(VolumeFileName("movie.mkv-recovery", 0, 4, 1),
             std::string("movie.mkv-recovery.vol0+4.par2"));
    QCOMPARE(VolumeFileName("m", 8, 8, 2), std::string("m.vol08+08.par2"));

    QTemporaryDir dir;
    const QString folder = dir.path();
    const QStringList names{QStringLiteral("movie.mkv-recovery.par2"),
                            QStringLiteral("movie.mkv-recovery.vol0+4.par2"),
                            QStringLiteral("movie.mkv-recovery.vol04+04.par2"),
                            QStringLiteral("movie.mkv.001"),
                            QStringLiteral("other.par2"),
                            QStringLiteral("movie.mkv-recovery.par2.txt")};
    for (const QString &name : names)
        WriteFileBytes(folder + QLatin1Char('/') + name, "x");
    // Four names end in ".par2", "other.par2" among them. The chunk and the ".par2.txt" file are
    // not recovery files.
    QCOMPARE(FindRecoveryFiles(FsPath(folder)).size(), std::size_t(4));
    // Removal goes by the stem: the index file and the volumes of both paddings go, while the set
    // of another stem and the text file stay.
    RemoveRecoveryFiles(FsPath(folder), "movie.mkv-recovery");
    QStringList left = QDir(folder).entryList(QDir::Files);
    // QDir's order ignores case and may follow the locale. A plain sort gives the order of the
    // expected list, where "-" comes before ".".
    left.sort();
    QCOMPARE(left, (QStringList{QStringLiteral("movie.mkv-recovery.par2.txt"),
                                QStringLiteral("movie.mkv.001"), QStringLiteral("other.par2")}));
}

void TPar2FormatTest::malformedPackets_data()
{
    QTest::addColumn<QByteArray>("fileBytes");
    QTest::addColumn<QString>("message"); // empty: the set is read
    QTest::addColumn<int>("recoverySlices");
    const TSmallSet set;
    const QString noMain = QStringLiteral(
        "The recovery files lack the description of their set (its main packet is damaged or "
        "missing).");
    const QString noDescription = QStringLiteral(
        "The recovery files lack the description of a file they protect (its packets are "
        "damaged or missing).");
    const QByteArray rest =
        set.DescriptionBytes() + set.ChecksumBytes() + set.RecoveryBytes() + set.CreatorBytes();
    QTest::newRow("whole set") << set.All() << QString() << 1;
    QTest::newRow("garbage around and between packets")
        << PatternBytes(1001, 9) + set.MainBytes() + QByteArray("PAR2\0PK", 7) + rest +
               PatternBytes(77, 4)
        << QString() << 1;

    QByteArray pastEnd = set.All() + set.MainBytes().left(64);
    PutLittleEndian64(pastEnd, pastEnd.size() - 64 + 8, 1 << 20);
    QTest::newRow("length past the end of the file") << pastEnd << QString() << 1;

    QByteArray huge = set.MainBytes();
    PutLittleEndian64(huge, 8, 0xfffffffffffffff0ull);
    QTest::newRow("length 2^64 - 16") << huge + rest << noMain << 1;
    QByteArray notFour = set.MainBytes();
    PutLittleEndian64(notFour, 8, quint64(notFour.size() - 2));
    QTest::newRow("length not a multiple of 4") << notFour + rest << noMain << 1;
    QByteArray belowHeader = set.MainBytes();
    PutLittleEndian64(belowHeader, 8, 60);
    QTest::newRow("length below the header") << belowHeader + rest << noMain << 1;

    QByteArray badMd5 = set.MainBytes();
    badMd5[70] = char(badMd5[70] ^ 1);
    QTest::newRow("bad MD5, the only copy") << badMd5 + rest << noMain << 1;
    QTest::newRow("bad MD5, a good copy later")
        << badMd5 + rest + set.MainBytes() << QString() << 1;

    QTest::newRow("slice size 0") << set.Packet(MainType, MainBody(0, 1, 1)) + rest << noMain << 1;
    QTest::newRow("slice size not a multiple of 4")
        << set.Packet(MainType, MainBody(510, 1, 1)) + rest << noMain << 1;
    QTest::newRow("file count past the IDs")
        << set.Packet(MainType, MainBody(512, 0xffffffffu, 1)) + rest << noMain << 1;
    QTest::newRow("IDs not whole")
        << set.Packet(MainType, MainBody(512, 1, 1) + QByteArray(4, 'x')) + rest << noMain << 1;
    QTest::newRow("body shorter than its fields")
        << set.Packet(MainType, QByteArray(8, '\0')) + rest << noMain << 1;

    QTest::newRow("description missing")
        << set.MainBytes() + set.ChecksumBytes() + set.RecoveryBytes() << noDescription << 1;
    QTest::newRow("description body too short")
        << set.MainBytes() + set.Packet(FileDescriptionType, QByteArray(52, '\0')) +
               set.ChecksumBytes()
        << noDescription << 0;
    QTest::newRow("slice checksums not whole entries")
        << set.MainBytes() + set.DescriptionBytes() +
               set.Packet(SliceChecksumType, set.ChecksumBytes().mid(64) + QByteArray(4, '\0'))
        << noDescription << 0;

    TSmallSet tooLong;
    tooLong.Description.Length = ~0ull;
    QTest::newRow("file length 2^64 - 1, as many slices as the format holds")
        << tooLong.MainBytes() + Bytes(tooLong.Description.Write(set.SetId())) + set.ChecksumBytes()
        << QStringLiteral("The recovery files describe \"data.001\" inconsistently.") << 0;
    TSmallSet fewerSlices;
    fewerSlices.Checksums.Slices.pop_back();
    QTest::newRow("fewer slice checksums than the length needs")
        << set.MainBytes() + set.DescriptionBytes() +
               Bytes(fewerSlices.Checksums.Write(set.SetId()))
        << QStringLiteral("The recovery files describe \"data.001\" inconsistently.") << 0;

    const QString claimedSlices =
        QStringLiteral("The recovery files are damaged: their slices of %1 bytes are larger "
                       "than any file they describe.");
    TSmallSet hugeSlices;
    hugeSlices.Main.SliceSize = 1ull << 48;
    hugeSlices.Checksums.Slices.pop_back();
    QTest::newRow("slice size 2^48 for a file of 1000 bytes")
        << hugeSlices.MainBytes() + Bytes(hugeSlices.Description.Write(hugeSlices.SetId())) +
               Bytes(hugeSlices.Checksums.Write(hugeSlices.SetId()))
        << claimedSlices.arg(1ull << 48) << 0;
    TSmallSet oneSlice = hugeSlices;
    oneSlice.Main.SliceSize = 1000;
    QTest::newRow("slice size the file's length: read")
        << oneSlice.MainBytes() + Bytes(oneSlice.Description.Write(oneSlice.SetId())) +
               Bytes(oneSlice.Checksums.Write(oneSlice.SetId()))
        << QString() << 0;
    oneSlice.Main.SliceSize = 1004;
    QTest::newRow("slice size past the file's length by 4")
        << oneSlice.MainBytes() + Bytes(oneSlice.Description.Write(oneSlice.SetId())) +
               Bytes(oneSlice.Checksums.Write(oneSlice.SetId()))
        << claimedSlices.arg(1004) << 0;

    TRecoverySlicePacket shortSlice{1, std::vector<std::uint8_t>(508)};
    QTest::newRow("recovery slice of another size: not used")
        << set.All() + Bytes(shortSlice.Write(set.SetId())) << QString() << 1;
    QTest::newRow("recovery slice without exponent")
        << set.All() + set.Packet(RecoverySliceType, QByteArray()) << QString() << 1;
    QTest::newRow("file cut in the middle of a packet")
        << set.All().left(set.All().size() - 30) << QString() << 1;
    QTest::newRow("only garbage") << PatternBytes(5000, 2)
                                  << QStringLiteral("No recovery data was found in these files.")
                                  << 0;
    QTest::newRow("empty file") << QByteArray()
                                << QStringLiteral("No recovery data was found in these files.")
                                << 0;
}

void TPar2FormatTest::malformedPackets()
{
    QFETCH(QByteArray, fileBytes);
    QFETCH(QString, message);
    QFETCH(int, recoverySlices);
    QTemporaryDir dir;
    // Stays -1 when the set is refused. The count in such a row is not compared.
    int found = -1;
    QCOMPARE(ReadError(dir.path(), fileBytes, &found), message);
    if (message.isEmpty())
        QCOMPARE(found, recoverySlices);
}

void TPar2FormatTest::refusesNamesOutsideTheFolder_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("parent folder") << QByteArray("../x") << QStringLiteral("../x");
    QTest::newRow("parent itself") << QByteArray("..") << QStringLiteral("..");
    QTest::newRow("this folder") << QByteArray(".") << QStringLiteral(".");
    QTest::newRow("absolute POSIX") << QByteArray("/etc/passwd") << QStringLiteral("/etc/passwd");
    // The Windows forms are expected to be refused on each platform, since recovery files can be
    // carried from one system to another.
    QTest::newRow("absolute Windows")
        << QByteArray("C:\\Windows\\x") << QStringLiteral("C:\\Windows\\x");
    // Has no separator at all, yet on Windows it points into the current folder of drive C.
    QTest::newRow("drive relative") << QByteArray("C:x") << QStringLiteral("C:x");
    QTest::newRow("subfolder") << QByteArray("a/b") << QStringLiteral("a/b");
    QTest::newRow("backslash") << QByteArray("a\\b") << QStringLiteral("a\\b");
    QTest::newRow("empty") << QByteArray() << QString();
    // Control characters are not shown as they are.
    QTest::newRow("line break") << QByteArray("a\nb") << QStringLiteral("a?b");
    // The length 3 keeps the zero byte and the "b" behind it in the name.
    QTest::newRow("zero byte inside") << QByteArray("a\0b", 3) << QStringLiteral("a?b");
    // The byte 0xff cannot occur in UTF-8, so the message shows the replacement character for it.
    QTest::newRow("invalid UTF-8") << QByteArray("a\xff.001") << QStringLiteral("a\uFFFD.001");
    // One byte above the 255 that common file systems allow for a name.
    QTest::newRow("longer than 255 bytes")
        << QByteArray(256, 'a') << QString(256, QLatin1Char('a'));
}

void TPar2FormatTest::refusesNamesOutsideTheFolder()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    TSmallSet set;
    set.Description.Name = name.toStdString();
    // The name is part of the file ID, so the ID is computed anew and carried into the main and
    // checksum packets. Otherwise the set would no longer fit together, and the refusal could be
    // for that instead.
    set.Description.FileId = TFileDescriptionPacket::ComputeFileId(
        set.Description.Md5First16k, set.Description.Length, set.Description.Name);
    set.Main.RecoveryFileIds = {set.Description.FileId};
    set.Checksums.FileId = set.Description.FileId;
    QTemporaryDir dir;
    QCOMPARE(ReadError(dir.path(), set.All()),
             QStringLiteral("The recovery files name \"%1\", which is not a plain file name in "
                            "their folder.")
                 .arg(shown));
}

void TPar2FormatTest::keepsSetsApart()
{
    QTemporaryDir dir;
    // Both splits and their recovery files share one folder, so the sets can be told apart only by
    // what their packets say.
    const TChunkFiles first = WriteChunks(dir.path(), {3000, 3000, 1000});
    EncodeChunks(first, PlanRecovery(first.Sizes(), 1), "first-recovery");
    const TChunkFiles second = WriteChunks(dir.path(), {2000, 500}, QStringLiteral("other.bin"));
    EncodeChunks(second, PlanRecovery(second.Sizes(), 2), "other.bin-recovery");

    const std::vector<TRecoverySet> sets = ReadRecoverySets(FindRecoveryFiles(FsPath(dir.path())));
    QCOMPARE(sets.size(), std::size_t(2));
    const TRecoverySet *firstSet = RecoverySetFor(sets, first.Names);
    const TRecoverySet *secondSet = RecoverySetFor(sets, second.Names);
    QVERIFY(firstSet && secondSet && firstSet != secondSet);
    QCOMPARE(firstSet->Files.size(), std::size_t(3));
    // Two chunks to rebuild, each small enough for a single slice.
    QCOMPARE(secondSet->RecoverySlices.size(), std::size_t(2));
    QCOMPARE(firstSet->Creator, std::string("Created by Quillmere"));
    // Two of the first set's three names: a list that lacks one of its files must find no set.
    const std::vector<std::string> partOfFirst(first.Names.begin(), first.Names.begin() + 2);
    QCOMPARE(RecoverySetFor(sets, partOfFirst), nullptr);
}

// Recovery files may claim thousands of slices; a repair never solves for more than a bound.
// A set may claim a file of 2^48 bytes that is not there, and slices of that size. Checking the
// 1-byte file that is there must not pad it to the claimed slice: without recovery data the
// slices rebuild nothing. (Padding it would take hours.)
void TPar2FormatTest::claimedSizesArePaddedToNothing()
{
    QTemporaryDir dir;
    TMainPacket main{1ull << 48, {}, {}};
    std::vector<TFileDescriptionPacket> descriptions(2);
    std::vector<TSliceChecksumPacket> checksums(2);
    const std::vector<std::pair<std::string, std::uint64_t>> files{{"data.001", 1},
                                                                   {"data.002", 1ull << 48}};
    for (std::size_t i = 0; i < files.size(); ++i) {
        TFileDescriptionPacket &description = descriptions[i];
        description.Name = files[i].first;
        description.Length = files[i].second;
        description.Md5First16k = Md5Text("head");
        description.FileMd5 = Md5Text("file");
        description.FileId = TFileDescriptionPacket::ComputeFileId(
            description.Md5First16k, description.Length, description.Name);
        main.RecoveryFileIds.push_back(description.FileId);
        checksums[i].FileId = description.FileId;
        checksums[i].Slices = {{Md5Text("a"), 1}};
    }
    std::sort(main.RecoveryFileIds.begin(), main.RecoveryFileIds.end(), FileIdLess);
    QByteArray bytes = Bytes(main.Write());
    for (std::size_t i = 0; i < files.size(); ++i)
        bytes += Bytes(descriptions[i].Write(main.SetId())) +
                 Bytes(checksums[i].Write(main.SetId()));
    WriteFileBytes(dir.filePath(QStringLiteral("data.par2")), bytes);
    WriteFileBytes(dir.filePath(QStringLiteral("data.001")), QByteArray("x"));

    const std::vector<TRecoverySet> sets = ReadRecoverySets(FindRecoveryFiles(FsPath(dir.path())));
    const TVerifyReport report = VerifyRecoverySet(sets.front(), FsPath(dir.path()));
    QCOMPARE(report.Files.size(), std::size_t(2));
    for (const TFileVerdict &verdict : report.Files) {
        QCOMPARE(verdict.Condition, verdict.Name == "data.001" ? TFileCondition::Damaged
                                                               : TFileCondition::Missing);
        QCOMPARE(verdict.GoodSlices, quint64(0));
    }
    QCOMPARE(report.SlicesNeeded, quint64(2));
    QVERIFY(!report.CanRepair());
}

// Recovery files may claim thousands of slices; a repair never solves for more than a bound.
void TPar2FormatTest::refusesRepairsBeyondTheSolvableSize()
{
    QTemporaryDir dir;
    const TChunkFiles chunks = WriteChunks(dir.path(), std::vector<qint64>(2049, 4));
    // PlanRecovery would refuse to rebuild more than 2048 chunks, so the plan is put together by
    // hand. With chunks and slices of 4 bytes, each chunk is one slice.
    EncodeChunks(chunks, TRecoveryPlan{4, 2049, 2049, 2049}, "many-recovery");
    for (std::size_t i = 0; i < chunks.Names.size(); ++i)
        QVERIFY(QFile::remove(chunks.PathOf(i)));
    const std::vector<TRecoverySet> sets = ReadRecoverySets(FindRecoveryFiles(FsPath(dir.path())));
    const TVerifyReport report = VerifyRecoverySet(sets.front(), FsPath(dir.path()));
    QCOMPARE(report.SlicesNeeded, quint64(2049));
    QCOMPARE(report.RecoverySlicesAvailable, quint64(2049));
    // There are as many recovery slices as needed, so their number is not the obstacle; the bound
    // of 2048 for one repair is.
    QVERIFY(!report.CanRepair());
    // Taken after the chunks were removed, so a file written by the refused repair would show in
    // the comparison below.
    const QStringList recoveryFiles = QDir(dir.path()).entryList(QDir::Files);
    try {
        // Called although the report says no: the repair has to refuse by itself and not rely on
        // its caller having asked.
        RepairRecoverySet(sets.front(), FsPath(dir.path()), report);
        QFAIL("no refusal");
    } catch (const ERecoveryError &error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("Too much damage to repair at once: 2049 chunks' worth of data "
                                "to rebuild, more than the 2048 chunks' worth one repair can "
                                "solve. Nothing was changed."));
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), recoveryFiles);
}

// Corrupted copies of a real volume file, read, verified and repaired from: never a crash (the
// suite runs under ASan and UBSan, which also stop any allocation sized by a number from the
// file), never a file written outside the chunks' folder, never a wrong chunk.
void TPar2FormatTest::mutatedRecoveryFilesNeverCrash()
{
    QTemporaryDir dir;
    const QString original = dir.path() + QStringLiteral("/original");
    const TChunkFiles chunks = WriteChunks(original, {3001, 3001, 1499});
    const TRecoveryPlan plan{512, 16, 14, 2};
    const TRecoveryFilesWritten written = EncodeChunks(chunks, plan);
    QCOMPARE(written.Paths.size(), std::size_t(3));
    const QByteArray volume =
        ReadFileBytes(QString::fromStdU16String(written.Paths[1].u16string()));
    const QString volumeName = QString::fromStdU16String(written.Paths[1].filename().u16string());
    // Packet positions in the undamaged volume. They stay valid for the mutations below because
    // each round starts from a fresh copy.
    QList<qsizetype> headers;
    for (qsizetype at = volume.indexOf("PAR2\0PKT"); at >= 0;
         at = volume.indexOf(QByteArray("PAR2\0PKT", 8), at + 1))
        headers.append(at);
    QVERIFY(headers.size() > 8);

    // The set lies one level down so that "work" should hold nothing but "set". A file written to
    // the parent folder would show up there.
    const QString work = dir.path() + QStringLiteral("/work/set");
    QDir().mkpath(work);
    auto pathInWork = [&](std::size_t chunk) {
        return work + QLatin1Char('/') + QString::fromStdString(chunks.Names[chunk]);
    };
    QStringList expected{volumeName};
    for (std::size_t i = 0; i < chunks.Names.size(); ++i) {
        QVERIFY(WriteFileBytes(pathInWork(i), chunks.Bytes[i]));
        expected.append(QString::fromStdString(chunks.Names[i]));
    }
    expected.sort();
    // A fixed seed repeats the same draws on each run of a build, so a failing round can be
    // reproduced.
    std::mt19937_64 random(20261216);
    int refused = 0;
    int repaired = 0;
    // The kind of damage goes by round % 5 and the loss of a chunk by round % 2. As 5 and 2 share
    // no factor, each kind meets both cases, 250 times each.
    for (int round = 0; round < 2500; ++round) {
        QByteArray mutated = volume;
        switch (round % 5) {
        case 0: // bit flips
            for (int flips = 1 + int(random() % 8); flips > 0; --flips) {
                const qsizetype at = qsizetype(random() % quint64(mutated.size()));
                mutated[at] = char(mutated[at] ^ (1 << (random() % 8)));
            }
            break;
        case 1: // cut short
            // The new length is at most the size minus 1, so at least one byte goes.
            mutated.truncate(qsizetype(random() % quint64(mutated.size())));
            break;
        case 2: { // a packet length set to a huge or odd value
            const qsizetype at = headers[qsizetype(random() % quint64(headers.size()))];
            // Among the values are ones that wrap when added to an offset, 64 for a header without
            // a body, and 0, with which a reader that steps by the length would not move on.
            const quint64 values[] = {
                ~0ull, 1ull << 63, 0xfffffffffffffff0ull, 1ull << 32, quint64(volume.size()), 64,
                0,     random()};
            PutLittleEndian64(mutated, at + 8, values[random() % 8]);
            break;
        }
        case 3: { // a count or size inside a body: main packet counts, slice size, lengths
            const qsizetype at = headers[qsizetype(random() % quint64(headers.size()))] + 64 +
                                 qsizetype(random() % 64);
            // Near the end of the file eight bytes may no longer fit; the volume then stays
            // undamaged for this round.
            if (at + 8 <= mutated.size())
                PutLittleEndian64(mutated, at, random() % 2 ? ~0ull : random());
            break;
        }
        default: // bytes inserted or removed, shifting the alignment
            if (random() % 2)
                mutated.insert(qsizetype(random() % quint64(mutated.size())),
                               PatternBytes(qsizetype(1 + random() % 100), quint32(round)));
            else
                mutated.remove(qsizetype(random() % quint64(mutated.size())),
                               qsizetype(1 + random() % 100));
            break;
        }
        WriteFileBytes(work + QLatin1Char('/') + volumeName, mutated);
        // Every other round a chunk is lost, so the repair runs too.
        const std::size_t lost = std::size_t(random() % chunks.Names.size());
        // The chunk is drawn in the even rounds too, where it stays on disk and must come through
        // unchanged.
        if (round % 2 != 0)
            QVERIFY(QFile::remove(pathInWork(lost)));

        // A refusal may come from reading, verifying or repairing, and both error types count. Any
        // other exception escapes and fails the test. A round that neither throws nor repairs adds
        // to neither counter.
        try {
            for (const TRecoverySet &set : ReadRecoverySets(FindRecoveryFiles(FsPath(work)))) {
                const TVerifyReport report = VerifyRecoverySet(set, FsPath(work));
                // Repairing is tried only when something is missing and the report allows it, as a
                // caller would do.
                if (!report.AllComplete() && report.CanRepair()) {
                    RepairRecoverySet(set, FsPath(work), report);
                    ++repaired;
                }
            }
        } catch (const ERecoveryError &) {
            ++refused;
        } catch (const EFileError &) {
            ++refused;
        }

        // Listed before the lost chunk is put back, with folders and hidden files included, so
        // that a leftover temporary file is noticed.
        QStringList present =
            QDir(work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        present.sort();
        // A chunk that was not rebuilt is allowed. It is restored for the next round and added to
        // the listing, which then has to equal the full set of names.
        if (round % 2 != 0 && !QFile::exists(pathInWork(lost))) {
            QVERIFY(WriteFileBytes(pathInWork(lost), chunks.Bytes[lost]));
            present.append(QString::fromStdString(chunks.Names[lost]));
            present.sort();
        }
        QCOMPARE(present, expected);
        // A rebuilt chunk must have its original bytes; a repair from damaged data that passed as
        // complete would be caught here.
        QCOMPARE(ReadFileBytes(pathInWork(lost)), chunks.Bytes[lost]);
        QCOMPARE(QDir(dir.path() + QStringLiteral("/work"))
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("set")});
    }
    // The chunks in "original" were never part of the work folder, so nothing may have changed
    // them.
    QVERIFY(chunks.Intact());
    // The run did reach both ends: damaged copies refused and intact enough ones repairing.
    QVERIFY(refused > 100);
    QVERIFY(repaired > 100);
}

QTEST_GUILESS_MAIN(TPar2FormatTest)
#include "tst_par2format.moc"
