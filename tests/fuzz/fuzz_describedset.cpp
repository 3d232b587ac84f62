// A checksum list or recovery file opened on its own ("Open with", a drop, the command line):
// the chunk set it describes is looked up in its folder, beside a few real chunks. The first
// byte of the input chooses the file's name; the rest is its content.

#include "describedset.h"
#include "fuzzinput.h"
#include "par2fixup.h"

#include <QString>

#include <array>
#include <exception>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const std::array<const char *, 5> names = {"set.bin-parts.md5", "set.bin.md5",
                                                      "sums.md5", "set.bin-recovery.par2",
                                                      "set.bin-recovery.vol0+1.par2"};
    const std::string name = names[data[0] % names.size()];
    std::vector<std::uint8_t> content(data + 1, data + size);
    if (name.ends_with(".par2"))
        FixPacketDigests(content.data(), content.size(), data[0] & 0x80);

    const std::filesystem::path folder = FreshScratchFolder("describedset");
    for (const char *chunk : {"set.bin.001", "set.bin.002", "set.bin.004", "other.bin.001"})
        WriteBytes(folder / chunk, reinterpret_cast<const std::uint8_t *>(chunk), 11);
    WriteBytes(folder / name, content.data(), content.size());
    try {
        DescribedChunkSet(QString::fromStdString((folder / name).string()));
    } catch (const std::exception &) {
        // Refused: what a hostile file should get.
    }
    std::filesystem::remove_all(folder);
    return 0;
}
