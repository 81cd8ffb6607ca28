// Reads any bytes as the configuration file: every mode must come out as one of its menu
// commands, and what is written from the settings must read back as the same settings.

#include "fuzz/records/fuzz_support.h"
#include "shell/configuration/configuration_file.h"

#include <cstdint>
#include <string>

using namespace numbora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::TQuietBoxes boxes;
    SetMessageBoxes(&boxes);
    const TConfigurationFile file(fuzz::WriteScratch("NUMBORA.INI", data, size));
    TSettings settings;
    file.Load(settings);
    NUMBORA_FUZZ_CHECK(settings.CalculationMode >= 116 && settings.CalculationMode <= 119);
    NUMBORA_FUZZ_CHECK(settings.InputMode == 114 || settings.InputMode == 115);
    NUMBORA_FUZZ_CHECK(settings.OutputMode == 120 || settings.OutputMode == 122);
    for (const TSettings::TFileList* list :
         {&settings.ResultFile, &settings.EntryFile, &settings.WaveFile}) {
        for (const auto& name : *list) {
            NUMBORA_FUZZ_CHECK(!name || !name->empty());
        }
    }

    TSettings again;
    TConfigurationFile::ReadText(TConfigurationFile::Format(settings), again);
    NUMBORA_FUZZ_CHECK(again == settings);
    return 0;
}
