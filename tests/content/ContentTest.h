// A fresh install in English, in folders of the test's own.
#pragma once

#include "content/tables/ConfigLanguageSetting.h"
#include "engine/files/FileUtils.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace vellory {

class ContentTest : public testing::Test {
protected:
    static constexpr int kEnglish = ConfigLanguageSetting::kEnglish;
    static constexpr int kChinese = ConfigLanguageSetting::kChinese;

    ContentTest()
    {
        FileUtils::setWritablePath(m_saves.path());
        speak(kEnglish);
    }

    static void speak(int language) { ConfigLanguageSetting::instance()->setCurLanguage(language); }

    TempFolder m_saves;
};

} // namespace vellory
