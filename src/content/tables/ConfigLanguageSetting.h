// The language of the game, remembered in the settings store.
#pragma once

#include <memory>
#include <string>

namespace vellory {

class ConfigLanguageSetting {
public:
    /// The two languages that the game speaks, in the platform's numbering.
    static constexpr int kEnglish = 0;
    static constexpr int kChinese = 1;

    static ConfigLanguageSetting* instance();
    /// Forgets the setting; the next instance() reads it again.
    static void release();
    /// The English name of a language number; "Default" for one that has none.
    static std::string calcLanguageName(int language);

    /// Takes the stored language, or the device's when none is stored.
    void queryUsedLanguage();
    void setCurLanguage(int language);

    int getCurLanguage() const { return m_language; }
    const std::string& getCurLanguageName() const { return m_name; }

private:
    void use(int language);

    static std::unique_ptr<ConfigLanguageSetting> s_pInstance;

    int m_language = kEnglish;
    std::string m_name;
};

bool isEnglish();
bool isChinese();
/// Whether talk, story and quiz are in Chinese: one store wants them in English whatever the language.
bool usesChineseTexts();

} // namespace vellory
