// SPDX-License-Identifier: MIT
// Prints the core's answers to every input of the three seed corpora: the entry, caption and total
// after each key, the text of each number and the value of each text, with each separator. The
// doubles are printed as their bits, so two builds that print the same bytes computed the same.
#include "errors.h"
#include "frmCalculator.h"
#include "fuzz_check.h"
#include "headless_runtime.h"
#include "key_script.h"
#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

using addcalc::frmCalculator;
using addcalc::runtime::ArithmeticError;
using addcalc::runtime::ConversionError;
using addcalc::runtime::HeadlessRuntime;

namespace {

constexpr std::string_view separators[] = {".", ",", "\u066b"};

// Texts between brackets, byte for byte, a NUL included.
void printText(std::string_view text)
{
    std::printf("[");
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::printf("]");
}

void printBits(double value)
{
    std::printf("%016llx", static_cast<unsigned long long>(addcalc::fuzz::bitsOf(value)));
}

void answerKeys(std::string_view steps)
{
    HeadlessRuntime window;
    frmCalculator form(window);
    if (addcalc::fuzz::takeCommaSeparator(steps))
        window.separator.assign(1, ',');
    form.Form_Load();
    const auto printState = [&] {
        std::printf(" ");
        printText(window.entry);
        std::printf(" ");
        printText(window.caption);
        std::printf(" ");
        printBits(form.dblTotal);
        std::printf("\n");
    };
    std::printf("  load");
    printState();
    addcalc::fuzz::runKeyScript(
        steps,
        [&](std::string_view text) {
            window.entry = text;
            std::printf("  type ");
            printText(text);
            std::printf("\n");
        },
        [&](char key) {
            std::printf("  key %c", key);
            try {
                (form.*addcalc::fuzz::stepProcedure(key))();
            } catch (const ConversionError &error) {
                std::printf(" conversion: %s", error.what());
            } catch (const ArithmeticError &error) {
                std::printf(" arithmetic: %s", error.what());
            }
            printState();
        });
}

void answerNumberToText(const std::vector<char> &bytes)
{
    if (bytes.size() < sizeof(double))
        return;
    double value = 0;
    std::memcpy(&value, bytes.data(), sizeof value);
    if (!std::isfinite(value))
        return;
    for (const std::string_view separator : separators) {
        std::printf("  ");
        printText(addcalc::numberToText(value, separator));
        std::printf("\n");
    }
}

void answerTextToNumber(std::string_view text)
{
    for (const std::string_view separator : separators) {
        std::printf("  ");
        try {
            printBits(addcalc::textToNumber(text, separator));
        } catch (const ConversionError &error) {
            std::printf("%s", error.what());
        }
        std::printf("\n");
    }
}

std::vector<std::filesystem::path> sortedFiles(const std::filesystem::path &folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

// The corpus folder is given; its subject is its name: keys, number_to_text or text_to_number.
int main(int argc, char **argv)
{
    std::size_t answered = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path folder(argv[i]);
        const std::string subject = folder.filename().string();
        for (const auto &file : sortedFiles(folder)) {
            std::ifstream in(file, std::ios::binary);
            const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
            const std::string_view text(bytes.data(), bytes.size());
            std::printf("%s/%s\n", subject.c_str(), file.filename().string().c_str());
            if (subject == "keys")
                answerKeys(text);
            else if (subject == "number_to_text")
                answerNumberToText(bytes);
            else if (subject == "text_to_number")
                answerTextToNumber(text);
            else
                return 2;
            ++answered;
        }
    }
    // Nothing answered would compare equal to nothing.
    return answered > 0 ? 0 : 1;
}
