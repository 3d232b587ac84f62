/*
 * Builds messages as trees, in which a pattern's arguments are messages themselves, and words them
 * in English. Arg returns an extended copy and leaves its object unchanged, so the order of the
 * calls decides which number an argument gets. English words the arguments first and then puts
 * them into the pattern with FillPlaceholders.
 */
#include "messagetext.h"

#include <utility>

TMessageText TMessageText::Verbatim(std::string text)
{
    TMessageText verbatim;
    verbatim.FText = std::move(text);
    return verbatim;
}

TMessageText TMessageText::Decimal(std::string number)
{
    TMessageText decimal = Verbatim(std::move(number));
    decimal.FDecimal = true;
    return decimal;
}

TMessageText TMessageText::Arg(const TMessageText &argument) const
{
    TMessageText filled = *this;
    filled.FArguments.push_back(argument);
    return filled;
}

TMessageText TMessageText::Arg(std::string text) const
{
    return Arg(Verbatim(std::move(text)));
}

std::string TMessageText::English() const
{
    // Ends the recursion: verbatim texts and decimals have no context, and a "%1" in them is kept.
    if (IsVerbatim())
        return FText;
    std::vector<std::string> arguments;
    arguments.reserve(FArguments.size());
    for (const TMessageText &argument : FArguments)
        arguments.push_back(argument.English());
    return FillPlaceholders(FText, arguments);
}

std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string> &arguments)
{
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            // Only one digit counts: "%12" is argument 1 followed by "2".
            const auto number = std::size_t(pattern[i + 1] - '1');
            if (number < arguments.size()) {
                filled += arguments[number];
                ++i;
                continue;
            }
        }
        filled += pattern[i];
    }
    return filled;
}
