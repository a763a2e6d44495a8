/*
 * Keeps the current language as a number and an English name, loaded on the first instance() call.
 * ConfigDataTemplate compares that name with the one it last built for, so a new language reaches
 * each table at its next lookup.
 */
#include "content/tables/ConfigLanguageSetting.h"

#include "engine/app/DeviceLanguage.h"
#include "engine/files/Settings.h"
#include "framework/host/HostFacts.h"

#include <array>

namespace vellory {
namespace {

constexpr const char* kLanguageKey = "LanguageType";
constexpr int kFollowDevice = -1;

} // namespace

std::unique_ptr<ConfigLanguageSetting> ConfigLanguageSetting::s_pInstance;

ConfigLanguageSetting* ConfigLanguageSetting::instance()
{
    if (!s_pInstance) {
        s_pInstance = std::make_unique<ConfigLanguageSetting>();
        s_pInstance->queryUsedLanguage();
    }
    return s_pInstance.get();
}

void ConfigLanguageSetting::release()
{
    s_pInstance.reset();
}

std::string ConfigLanguageSetting::calcLanguageName(int language)
{
    static constexpr std::array kNames{"English",   "Chinese",    "French",  "Italian", "German",
                                       "Spanish",   "Default",    "Russian", "Korean",  "Japanese",
                                       "Hungarian", "Portuguese", "Arabic"};
    // Numbers outside 0 to 12 share the name "Default" with number 6, so tables see no change of
    // language between them.
    return language >= 0 && language < std::ssize(kNames) ? kNames[language] : "Default";
}

void ConfigLanguageSetting::queryUsedLanguage()
{
    const int stored = Settings::getInstance().getInt(kLanguageKey, kFollowDevice);
    // The device's language is not saved, so the game goes on following the device until
    // setCurLanguage() stores a choice.
    use(stored == kFollowDevice ? deviceLanguage() : stored);
}

void ConfigLanguageSetting::setCurLanguage(int language)
{
    Settings::getInstance().save(kLanguageKey, language);
    use(language);
}

void ConfigLanguageSetting::use(int language)
{
    m_language = language;
    // The name is set along with the number, since tables go by one and isChinese() by the other.
    m_name = calcLanguageName(language);
}

bool isEnglish()
{
    return ConfigLanguageSetting::instance()->getCurLanguage() == ConfigLanguageSetting::kEnglish;
}

bool isChinese()
{
    return ConfigLanguageSetting::instance()->getCurLanguage() == ConfigLanguageSetting::kChinese;
}

bool usesChineseTexts()
{
    return isChinese() && HostFacts::getPlatformStoreName() != "Huawei_Hiapp";
}

} // namespace vellory
