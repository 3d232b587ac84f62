#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A message for the user, worded in English and kept as its pattern and what fills it, so that
// the layers with Qt can show it in the user's language: they translate the pattern in its
// context and fill in %1, %2, ... with the arguments, each shown the same way.
//
//     TMessageText("FileErrors", "Unable to open file \"%1\": %2").Arg(path).Arg(reason)
//
// lupdate finds the patterns when told that TMessageText spells QT_TRANSLATE_NOOP.
class TMessageText
{
public:
    TMessageText(const char *context, const char *pattern) : FContext(context), FText(pattern) {}

    // A text shown as it is: a name, a count, the system's reason.
    static TMessageText Verbatim(std::string text);
    // A number with "." before its decimals, shown with the reader's decimal point.
    static TMessageText Decimal(std::string number);

    TMessageText Arg(const TMessageText &argument) const;
    TMessageText Arg(std::string text) const;

    bool IsVerbatim() const { return FContext == nullptr; }
    bool IsDecimal() const { return FDecimal; }
    // Null for a verbatim text or a decimal.
    const char *Context() const { return FContext; }
    // The pattern, or the verbatim text or decimal.
    const std::string &Text() const { return FText; }
    const std::vector<TMessageText> &Arguments() const { return FArguments; }

    std::string English() const;

private:
    TMessageText() = default;

    const char *FContext = nullptr;
    bool FDecimal = false;
    std::string FText;
    std::vector<TMessageText> FArguments;
};

// An error worded for the user; what() gives the English.
class EWordedError : public std::runtime_error
{
public:
    explicit EWordedError(const TMessageText &text)
        : std::runtime_error(text.English()), FText(std::make_shared<const TMessageText>(text))
    {
    }

    const TMessageText &Text() const noexcept { return *FText; }

private:
    std::shared_ptr<const TMessageText> FText; // shared: copying an exception must not throw
};

// The pattern with each %1 to %9 replaced by the argument of that number, in one pass: an
// argument that itself holds "%2" stays as it is. A number without an argument stays too.
std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string> &arguments);
