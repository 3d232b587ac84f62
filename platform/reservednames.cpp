/*
 * Compares the part of a file name before its first dot with the Windows device names, on any
 * platform, while IsReservedFileName asks that question only on Windows.
 */
#include "reservednames.h"

#include <array>

namespace {

char16_t AsciiUpper(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c;
}

// Only text is folded, so upper must already be in capitals.
bool EqualIgnoringAsciiCase(std::u16string_view text, std::u16string_view upper)
{
    if (text.size() != upper.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (AsciiUpper(text[i]) != upper[i])
            return false;
    }
    return true;
}

bool IsPortDigit(char16_t c)
{
    return (c >= u'1' && c <= u'9') || c == u'\u00B9' || c == u'\u00B2' || c == u'\u00B3';
}

} // namespace

bool IsWindowsDeviceName(std::u16string_view fileName)
{
    // Without a dot, find gives npos and substr takes the whole name. "aux .tar.gz" leaves "aux ",
    // which the loop trims to "aux".
    std::u16string_view base = fileName.substr(0, fileName.find(u'.'));
    while (!base.empty() && (base.back() == u' ' || base.back() == u'.'))
        base.remove_suffix(1);

    static constexpr std::array<std::u16string_view, 6> devices = {u"CON", u"PRN",    u"AUX",
                                                                   u"NUL", u"CONIN$", u"CONOUT$"};
    for (std::u16string_view device : devices) {
        if (EqualIgnoringAsciiCase(base, device))
            return true;
    }
    // Exactly one digit: "COM10" and "COM0" are ordinary names.
    return base.size() == 4 &&
           (EqualIgnoringAsciiCase(base.substr(0, 3), u"COM") ||
            EqualIgnoringAsciiCase(base.substr(0, 3), u"LPT")) &&
           IsPortDigit(base[3]);
}

bool IsReservedFileName(const std::filesystem::path &path)
{
#ifdef _WIN32
    const std::wstring name = path.filename().native();
    // wchar_t is 16 bits wide on Windows, so its units can be viewed as char16_t.
    return IsWindowsDeviceName(
        std::u16string_view(reinterpret_cast<const char16_t *>(name.data()), name.size()));
#else
    (void)path;
    return false;
#endif
}
