#pragma once

#include "platform/translation.h"

#include <QString>
#include <QTranslator>

#include <memory>

namespace cosmo {

// The game's translations as Qt Linguist files: a language other than
// English ships "cosmolark.qm" in its folder of the content folder
// ("es/cosmolark.qm"), beside its content files. The file also gives the
// language's own name, as the translation of "English" in the context
// "Language". The loaded translation is installed in the application too, so
// that the desktop-style windows' tr() texts follow it.
class QtTranslation : public Translations {
  public:
    explicit QtTranslation(QString content_folder);
    ~QtTranslation() override;
    QtTranslation(const QtTranslation&) = delete;
    QtTranslation& operator=(const QtTranslation&) = delete;

    std::string translate(const char* context, const char* source) const override;
    std::string language() const override { return code_; }
    std::vector<Language> languages() const override { return languages_; }
    bool load(const std::string& code) override;
    // Puts the loaded translation into the application, once there is one
    // (the language is chosen before the application is made).
    void install() const;

    static constexpr const char* file_name = "cosmolark.qm";

  private:
    QString file_of(const std::string& code) const;

    QString content_folder_;
    std::vector<Language> languages_;
    std::string code_ = "en";
    std::unique_ptr<QTranslator> translator_;
    // Qt's own texts in the language (the message boxes' Yes and No, the
    // file and print dialogues), where the system has them.
    std::unique_ptr<QTranslator> qt_translator_;
};

// The language the player chose in Settings > Language in an earlier game
// ("" when none), and keeping a new choice.
std::string remembered_language();
void remember_language(const std::string& code);

} // namespace cosmo
