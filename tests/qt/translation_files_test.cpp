// The shipped translation files as the program finds and loads them: the
// languages in their own names, a switch and back, and Qt's own buttons.
#include "platform/qt/qt_translation.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

namespace cosmo::test {
namespace {

TEST(TranslationFiles, ShippedLanguagesInTheirOwnNames) {
    QtTranslation translation {QStringLiteral(COSMOLARK_CONTENT_DIR)};
    const auto languages = translation.languages();
    ASSERT_GE(languages.size(), 2u);
    EXPECT_EQ(languages[0].code, "en");
    EXPECT_EQ(languages[0].own_name, "English");
    EXPECT_EQ(languages[1].code, "es");
    EXPECT_EQ(languages[1].own_name, "Espa\xF1ol"); // in the game's Windows-1252
}

TEST(TranslationFiles, SwitchingLanguagesAndBack) {
    QtTranslation translation {QStringLiteral(COSMOLARK_CONTENT_DIR)};
    EXPECT_EQ(translation.translate("GoodByeForm", "Exit"), "Exit");
    ASSERT_TRUE(translation.load("es"));
    EXPECT_EQ(translation.language(), "es");
    EXPECT_NE(translation.translate("GoodByeForm", "Exit"), "Exit");
    // A text the file does not hold is shown in English.
    EXPECT_EQ(translation.translate("GoodByeForm", "No such text"), "No such text");
    // Qt's own buttons follow the game's language.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')),
              QString::fromUtf8("S\xC3\xAD"));
    EXPECT_FALSE(translation.load("xx"));
    EXPECT_EQ(translation.language(), "es");
    ASSERT_TRUE(translation.load("en"));
    EXPECT_EQ(translation.translate("GoodByeForm", "Exit"), "Exit");
}

} // namespace
} // namespace cosmo::test
