// Prints what the regional settings reader returns, one field a line, the texts as the hex
// of their UTF-8 bytes, so that the Windows reader can be checked from a script under wine.
#include "RegionalSettings.h"

#include <cstdio>
#include <string>

namespace {

void PrintText(const char* name, const std::string& text) {
    std::printf("%s=", name);
    for (const char c : text) {
        std::printf("%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
    }
    std::printf("\n");
}

} // namespace

int main() {
    const athletics::TRegionalSettings settings = athletics::ReadRegionalSettings();
    PrintText("decimal", settings.decimalSeparator);
    PrintText("thousand", settings.thousandSeparator);
    PrintText("symbol", settings.currencySymbol);
    std::printf("positive=%d\nnegative=%d\n", settings.positiveMoneyPattern,
                settings.negativeMoneyPattern);
    return 0;
}
