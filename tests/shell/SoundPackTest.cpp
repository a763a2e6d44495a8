/*
 * Reads the sound files named by the table's rows, group by group, and requires a plausible length
 * of each.
 */
#include "content/tables/SoundTemplate.h"
#include "engine/audio/Mp3.h"
#include "engine/files/FileUtils.h"
#include "framework/utils/Strings.h"
#include "support/EngineTest.h"
#include "support/ResourcePack.h"

namespace vellory {
namespace {

using SoundPack = EngineTest;

TEST_F(SoundPack, EveryFileOfTheTableLoads)
{
    FileUtils::setResourceRoot(resourcePackFolder());
    ConfigLanguageSetting::instance()->setCurLanguage(ConfigLanguageSetting::kEnglish);
    int rows = 0;
    for (const char* group : {"Common", "BGM", "Ptalk", "welcome", "P001", "P002", "P003", "P004", "P005", "P006",
                              "P007", "P008", "P009", "P010"}) {
        for (const SoundTemplate* row : ConfigDataTemplate<SoundTemplate>::Lis(group)) {
            ++rows;
            // Rows whose key starts with BGM must last over 30 seconds, the others over 0.02. A
            // file that cannot be read is measured as a default Mp3.
            const double shortest = row->key.starts_with("BGM") ? 30 : 0.02;
            for (const std::string& file : Strings::fields(row->files, ':'))
                EXPECT_GT(Mp3::read(file).value_or(Mp3()).seconds, shortest) << row->key;
        }
    }
    // Without the count, a group that came back empty would pass unnoticed.
    EXPECT_EQ(rows, 186);
}

} // namespace
} // namespace vellory
