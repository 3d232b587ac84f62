/*
 * Checks multiplication, division, powers, logarithms and region multiply-add over 16-bit field
 * elements, for the most part against a slow shift-and-add product that shares no tables with the
 * library. The scalar functions are tested first. The region kernels are then compared with
 * word-by-word products, and the multi-destination call with repeated single calls. The selected
 * kernel is state inside the library that region calls pick up implicitly, so it is recorded
 * before the first test, selected by the kernel tests and put back after every test function.
 * Random inputs come from generators with fixed seeds, so a failure repeats on the next run.
 */
#include "gf16.h"
#include "regionkernels.h"

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

using gf16::Element;
using gf16::TKernel;

// Lets the enum travel through QTest data columns, which store their values as meta types. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(gf16::TKernel)

namespace {

// Shift and add, reducing by the polynomial at every step: independent of the library's tables.
Element ShiftAndAddMultiply(Element a, Element b)
{
    // 32 bits wide because the shift can set bit 16, which must survive until it is tested. For
    // 0x8000 times 2, shifted becomes 0x10000, the reduction turns it into 0x100B, and bit 1 of b
    // adds exactly that to the product.
    std::uint32_t product = 0;
    std::uint32_t shifted = a;
    for (int bit = 0; bit < 16; ++bit) {
        if (b >> bit & 1)
            product ^= shifted;
        // After the reduction shifted is below 0x10000 again, so one conditional XOR per step is
        // enough.
        shifted <<= 1;
        if (shifted & 0x10000)
            shifted ^= 0x1100B;
    }
    return Element(product);
}

// Each byte uses up one draw, so changing a size shifts all later values taken from the same
// generator.
std::vector<std::uint8_t> RandomBytes(std::mt19937_64 &random, std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::uint8_t &byte : bytes)
        byte = std::uint8_t(random());
    return bytes;
}

// dst ^= c * src word by word through Multiply: the definition the kernels must meet.
void MulAddByWords(Element c, const std::uint8_t *src, std::uint8_t *dst, std::size_t bytes)
{
    // Words are little-endian and bytes must be even, since src[i + 1] is read for every i. With c
    // = 2, the source bytes 00 80 form 0x8000, the product is 0x100B, and the destination is XORed
    // with 0B 10.
    for (std::size_t i = 0; i < bytes; i += 2) {
        const Element product = gf16::Multiply(c, Element(src[i] | src[i + 1] << 8));
        dst[i] ^= std::uint8_t(product);
        dst[i + 1] ^= std::uint8_t(product >> 8);
    }
}

// The first byte where two buffers differ, -1 when they are equal.
qsizetype FirstDifference(const std::vector<std::uint8_t> &a, const std::vector<std::uint8_t> &b)
{
    // Only the first buffer's end is passed, so b must be at least as long as a. The callers
    // compare a buffer with one that began as its copy.
    const auto mismatch = std::mismatch(a.begin(), a.end(), b.begin());
    return mismatch.first == a.end() ? -1 : mismatch.first - a.begin();
}

// Around the vector widths (16, 32 and 64 bytes), across the multi kernels' 4 KiB source pieces,
// and odd numbers of words.
const std::size_t regionSizes[] = {0,    2,    4,    6,         14,
                                   16,   18,   30,   32,        34,
                                   62,   64,   66,   94,        126,
                                   128,  130,  254,  258,       1022,
                                   4094, 4096, 4098, 8192 + 66, 3 * 4096 + 130};
// Byte offsets of source and destination from a 64-byte boundary.
const std::pair<std::size_t, std::size_t> offsets[] = {{0, 0}, {1, 0}, {0, 3}, {2, 5}, {33, 17}};
// Random bytes kept behind every region. A kernel that writes up to this far past the end changes
// one of them and fails the comparison of whole buffers.
constexpr std::size_t guard = 64;

} // namespace

// Qt Test runs the private slots in the order of declaration, and a slot named with the suffix
// _data supplies the rows for the test of the same name.
class TGf16Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void multiplyKnownValues_data();
    void multiplyKnownValues();
    void multiplyAgreesWithShiftAndAdd();
    void fieldAxiomsOnSamples();
    void everyNonZeroElementHasAnInverse();
    void expAndLogAreInverseOverTheWholeGroup();
    void expTakesTheLogarithmModuloTheGroupOrder_data();
    void expTakesTheLogarithmModuloTheGroupOrder();
    void power_data();
    void power();
    void powerAgreesWithRepeatedMultiplication();

    void kernelsAgreeWithWordByWordProducts_data();
    void kernelsAgreeWithWordByWordProducts();
    void multiAgreesWithRepeatedMulAdd_data();
    void multiAgreesWithRepeatedMulAdd();
    void fastestAvailableKernelIsActiveAtFirstUse();

private:
    // False, with the test skipped, where the processor cannot run the kernel.
    bool SelectOrSkip(TKernel kernel);
    // Read by cleanup and by the first-use test; the initial value is overwritten before any test
    // runs.
    TKernel FFirstActive = TKernel::Portable;
};

void TGf16Test::initTestCase()
{
    // Must come before any SelectKernel call, or the value would no longer show what the library
    // chose by itself.
    FFirstActive = gf16::ActiveKernel();
}

void TGf16Test::cleanup()
{
    // Runs after each data row as well, also when the row failed or was skipped, so a kernel
    // chosen for one row doesn't carry over to the next test.
    gf16::SelectKernel(FFirstActive);
}

bool TGf16Test::SelectOrSkip(TKernel kernel)
{
    const std::vector<TKernel> available = gf16::AvailableKernels();
    if (std::find(available.begin(), available.end(), kernel) == available.end()) {
        // The QSKIP macro contains a plain return, which doesn't fit a function returning bool.
        // qSkip only records the skip, so callers have to return themselves on false.
        QTest::qSkip(qPrintable(QStringLiteral("This processor cannot run the %1 kernel.")
                                    .arg(QLatin1StringView(gf16::KernelName(kernel)))),
                     __FILE__, __LINE__);
        return false;
    }
    gf16::SelectKernel(kernel);
    return true;
}

void TGf16Test::multiplyKnownValues_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("product");

    QTest::newRow("x^15 times x reduces by 0x1100B") << 0x8000 << 2 << 0x100B;
    QTest::newRow("x times x^15 commutes") << 2 << 0x8000 << 0x100B;
    QTest::newRow("0x100B times x: no reduction") << 0x100B << 2 << 0x2016;
    // x^16 is x^12 + x^3 + x + 1, so x^30 = x^26 + x^17 + x^15 + x^14 and has to be reduced
    // several times before it fits in 16 bits.
    QTest::newRow("x^15 squared is x^30") << 0x8000 << 0x8000 << 0x8EFA;
    QTest::newRow("0xFFFF squared") << 0xFFFF << 0xFFFF << 0x0733;
    QTest::newRow("0x1234 times 0x5678") << 0x1234 << 0x5678 << 0x6324;
    QTest::newRow("zero times any") << 0 << 0x1234 << 0;
    QTest::newRow("any times zero") << 0xFFFF << 0 << 0;
    QTest::newRow("one is neutral") << 1 << 0xBEEF << 0xBEEF;
}

void TGf16Test::multiplyKnownValues()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, product);
    // The product is also divided by b to get a back, except in rows where b is zero and no
    // quotient exists.
    QCOMPARE(gf16::Multiply(Element(a), Element(b)), Element(product));
    if (b != 0)
        QCOMPARE(gf16::Divide(Element(product), Element(b)), Element(a));
}

void TGf16Test::multiplyAgreesWithShiftAndAdd()
{
    // Every a against a few b that each exercise the reduction, then random pairs.
    for (const Element b : {Element(2), Element(0x8000), Element(0xFFFF), Element(0x100B)})
        for (std::uint32_t a = 0; a <= 0xFFFF; ++a)
            if (gf16::Multiply(Element(a), b) != ShiftAndAddMultiply(Element(a), b))
                QFAIL(qPrintable(QStringLiteral("%1 * %2").arg(a, 0, 16).arg(b, 0, 16)));
    std::mt19937_64 random(1);
    for (int i = 0; i < 1 << 20; ++i) {
        const Element a = Element(random());
        const Element b = Element(random());
        if (gf16::Multiply(a, b) != ShiftAndAddMultiply(a, b))
            QFAIL(qPrintable(QStringLiteral("%1 * %2").arg(a, 0, 16).arg(b, 0, 16)));
    }
}

void TGf16Test::fieldAxiomsOnSamples()
{
    using gf16::Multiply;
    std::mt19937_64 random(2);
    for (int i = 0; i < 200000; ++i) {
        const Element a = Element(random());
        const Element b = Element(random());
        const Element c = Element(random());
        QCOMPARE(Multiply(a, b), Multiply(b, a));
        QCOMPARE(Multiply(Multiply(a, b), c), Multiply(a, Multiply(b, c)));
        // Addition in the field is XOR, so this is the distributive law.
        QCOMPARE(Multiply(a, Element(b ^ c)), Element(Multiply(a, b) ^ Multiply(a, c)));
        if (b != 0)
            QCOMPARE(Multiply(gf16::Divide(a, b), b), a);
    }
}

void TGf16Test::everyNonZeroElementHasAnInverse()
{
    // The counter is wider than an Element because a 16-bit one would wrap from 0xFFFF to 0 and
    // the loop would never end. Zero is left out as it has no inverse.
    for (std::uint32_t a = 1; a <= 0xFFFF; ++a) {
        const Element inverse = gf16::Inverse(Element(a));
        if (gf16::Multiply(Element(a), inverse) != 1 || gf16::Divide(1, Element(a)) != inverse)
            QFAIL(qPrintable(QStringLiteral("inverse of %1").arg(a, 0, 16)));
    }
}

void TGf16Test::expAndLogAreInverseOverTheWholeGroup()
{
    // Log(Exp(k)) == k for every k below the group order: 2 generates every non-zero element.
    Element power = 1;
    for (std::uint32_t k = 0; k < 65535; ++k) {
        if (gf16::Exp(k) != power || gf16::Log(power) != k)
            QFAIL(qPrintable(QStringLiteral("2^%1").arg(k)));
        // Advances by the independent product, so the expected power doesn't depend on Exp or Log.
        // From k = 15 to 16 it goes from 0x8000 to 0x100B.
        power = ShiftAndAddMultiply(power, 2);
    }
    // The 65535th step closes the cycle. As Log gave a different k for each power, the powers were
    // all distinct and covered every non-zero element.
    QCOMPARE(power, Element(1));
    for (std::uint32_t a = 1; a <= 0xFFFF; ++a)
        if (gf16::Exp(gf16::Log(Element(a))) != a)
            QFAIL(qPrintable(QStringLiteral("Exp(Log(%1))").arg(a, 0, 16)));
}

void TGf16Test::expTakesTheLogarithmModuloTheGroupOrder_data()
{
    // The type streamed into a row must match its column exactly, hence the unsigned literals
    // below.
    QTest::addColumn<quint32>("logarithm");
    QTest::addColumn<int>("power");

    QTest::newRow("0") << 0u << 1;
    QTest::newRow("15") << 15u << 0x8000;
    QTest::newRow("16 reduces") << 16u << 0x100B;
    QTest::newRow("65535 is 0") << 65535u << 1;
    QTest::newRow("65535 + 16") << 65535u + 16 << 0x100B;
    // 2^32 - 1 = 65535 * 65537, so the logarithm reduces to 0 and the power is 1.
    QTest::newRow("2^32 - 1 is a multiple of 65535") << std::numeric_limits<quint32>::max() << 1;
}

void TGf16Test::expTakesTheLogarithmModuloTheGroupOrder()
{
    QFETCH(quint32, logarithm);
    QFETCH(int, power);
    QCOMPARE(gf16::Exp(logarithm), Element(power));
}

void TGf16Test::power_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<quint64>("exponent");
    QTest::addColumn<int>("result");

    QTest::newRow("0^0 is 1") << 0 << quint64(0) << 1;
    QTest::newRow("0^5") << 0 << quint64(5) << 0;
    // The exponent is 0 modulo 65535, yet the result must be 0 and not 1: reducing the exponent is
    // valid only for a non-zero base.
    QTest::newRow("0^65535") << 0 << quint64(65535) << 0;
    QTest::newRow("a^0") << 0x1234 << quint64(0) << 1;
    QTest::newRow("2^16") << 2 << quint64(16) << 0x100B;
    QTest::newRow("x^15 squared") << 0x8000 << quint64(2) << 0x8EFA;
    QTest::newRow("a^65535 is 1") << 0x1234 << quint64(65535) << 1;
    QTest::newRow("a^65536 is a") << 0x1234 << quint64(65536) << 0x1234;
    // 2^64 - 1 is a multiple of 65535.
    QTest::newRow("highest exponent") << 0xBEEF << std::numeric_limits<quint64>::max() << 1;
    // The exponent is 65534 modulo 65535, that is -1. For base 2 the inverse is 0x8805: doubled it
    // gives 0x1100A, which reduces to 1.
    QTest::newRow("highest exponent - 1 gives the inverse")
        << 2 << std::numeric_limits<quint64>::max() - 1 << int(gf16::Inverse(2));
}

void TGf16Test::power()
{
    QFETCH(int, base);
    QFETCH(quint64, exponent);
    QFETCH(int, result);
    QCOMPARE(gf16::Power(Element(base), exponent), Element(result));
}

void TGf16Test::powerAgreesWithRepeatedMultiplication()
{
    std::mt19937_64 random(3);
    for (int i = 0; i < 2000; ++i) {
        const Element base = Element(random());
        Element expected = 1;
        for (std::uint64_t exponent = 0; exponent < 40; ++exponent) {
            // Compared before expected is multiplied, so exponent 0 expects 1 for every base, zero
            // included.
            QCOMPARE(gf16::Power(base, exponent), expected);
            expected = ShiftAndAddMultiply(expected, base);
        }
    }
}

void TGf16Test::kernelsAgreeWithWordByWordProducts_data()
{
    QTest::addColumn<TKernel>("kernel");
    for (const TKernel kernel : {TKernel::Portable, TKernel::Ssse3, TKernel::Avx2, TKernel::Gfni})
        QTest::newRow(gf16::KernelName(kernel)) << kernel;
}

void TGf16Test::kernelsAgreeWithWordByWordProducts()
{
    QFETCH(TKernel, kernel);
    if (!SelectOrSkip(kernel))
        return;
    std::mt19937_64 random(4);
    for (const std::size_t size : regionSizes)
        for (const auto &[srcOffset, dstOffset] : offsets)
            for (const Element c : {Element(0), Element(1), Element(2), Element(0x8000),
                                    Element(0xFFFF), Element(random()), Element(random())}) {
                // Random bytes around the regions too: the kernel must leave them alone.
                const std::vector<std::uint8_t> src = RandomBytes(random, srcOffset + size + guard);
                std::vector<std::uint8_t> dst = RandomBytes(random, dstOffset + size + guard);
                // Copied before either side writes, so both start from the same random content and
                // the bytes outside the region must still match afterwards.
                std::vector<std::uint8_t> expected = dst;
                MulAddByWords(c, src.data() + srcOffset, expected.data() + dstOffset, size);

                gf16::MulAddRegion(c, src.data() + srcOffset, dst.data() + dstOffset, size);
                const qsizetype difference = FirstDifference(dst, expected);
                // The reported position is relative to the region: a negative number means a write
                // before its start, and one of at least size a write past its end.
                if (difference >= 0)
                    QFAIL(qPrintable(QStringLiteral("c %1, %2 bytes, source at +%3, "
                                                    "destination at +%4: byte %5 differs")
                                         .arg(c, 0, 16)
                                         .arg(size)
                                         .arg(srcOffset)
                                         .arg(dstOffset)
                                         .arg(difference - qsizetype(dstOffset))));
            }
}

void TGf16Test::multiAgreesWithRepeatedMulAdd_data()
{
    // Adds the same columns and rows to whichever test is being prepared, so both tests cover the
    // same kernels.
    kernelsAgreeWithWordByWordProducts_data();
}

void TGf16Test::multiAgreesWithRepeatedMulAdd()
{
    QFETCH(TKernel, kernel);
    if (!SelectOrSkip(kernel))
        return;
    std::mt19937_64 random(5);
    // Destination counts around the kernels' groups of 16.
    for (const std::size_t count : {0, 1, 2, 15, 16, 17, 40})
        for (const std::size_t size : {0, 2, 34, 66, 4094, 4096 + 34, 3 * 4096 + 130}) {
            const std::size_t srcOffset = random() % 8;
            const std::vector<std::uint8_t> src = RandomBytes(random, srcOffset + size + guard);
            std::vector<Element> coefficients;
            std::vector<std::vector<std::uint8_t>> dsts;
            std::vector<std::size_t> dstOffsets;
            // The test for 0 comes first: j = 31 meets both conditions and gets 0. Counts of 4 and
            // more thus mix the special coefficients 0 and 1 with random ones in one call.
            for (std::size_t j = 0; j < count; ++j) {
                // Every seventh coefficient 0, every fifth 1.
                coefficients.push_back(j % 7 == 3 ? 0 : j % 5 == 1 ? 1 : Element(random()));
                dstOffsets.push_back(random() % 8);
                dsts.push_back(RandomBytes(random, dstOffsets.back() + size + guard));
            }
            std::vector<std::vector<std::uint8_t>> expected = dsts;
            // The reference comes from single calls on the portable kernel, which the previous
            // test compares with word-by-word products.
            gf16::SelectKernel(TKernel::Portable);
            for (std::size_t j = 0; j < count; ++j)
                gf16::MulAddRegion(coefficients[j], src.data() + srcOffset,
                                   expected[j].data() + dstOffsets[j], size);

            // Has to be repeated in every round, because building the reference switched to the
            // portable kernel. Without it the multi call would run on that one for every row.
            gf16::SelectKernel(kernel);
            // Filled once dsts has its final size, and dsts isn't resized afterwards, so the
            // pointers stay valid through the call. With count 0 the list is empty and no
            // comparison follows.
            std::vector<void *> targets;
            for (std::size_t j = 0; j < count; ++j)
                targets.push_back(dsts[j].data() + dstOffsets[j]);
            gf16::MulAddRegionMulti(coefficients.data(), count, src.data() + srcOffset,
                                    targets.data(), size);
            for (std::size_t j = 0; j < count; ++j) {
                const qsizetype difference = FirstDifference(dsts[j], expected[j]);
                if (difference >= 0)
                    QFAIL(qPrintable(QStringLiteral("destination %1 of %2 (c %3), %4 bytes: "
                                                    "byte %5 differs")
                                         .arg(j)
                                         .arg(count)
                                         .arg(coefficients[j], 0, 16)
                                         .arg(size)
                                         .arg(difference - qsizetype(dstOffsets[j]))));
            }
        }
}

void TGf16Test::fastestAvailableKernelIsActiveAtFirstUse()
{
    const std::vector<TKernel> available = gf16::AvailableKernels();
    QVERIFY(!available.empty());
    // The list is expected to run from the portable kernel to the fastest. Where only the portable
    // one is available, front and back are the same entry.
    QCOMPARE(available.front(), TKernel::Portable);
    QCOMPARE(FFirstActive, available.back());
    QStringList names;
    for (const TKernel kernel : available)
        names << QLatin1StringView(gf16::KernelName(kernel));
    qInfo("Kernels of this processor: %s; active at first use: %s",
          qPrintable(names.join(QStringLiteral(", "))), gf16::KernelName(FFirstActive));
}

// Generates a main function with a QCoreApplication, so the tests need no display. The moc output
// is included below because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_GUILESS_MAIN(TGf16Test)
#include "tst_gf16.moc"
