#include "platform/qt/qt_translation.h"

#include "platform/qt/game_settings.h"
#include "platform/qt/qt_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

#include <algorithm>

namespace cosmo {

namespace {
const QString language_key = QStringLiteral("general/language");
} // namespace

std::string remembered_language() {
    return game_settings().value(language_key).toString().toStdString();
}

void remember_language(const std::string& code) {
    game_settings().setValue(language_key, QString::fromStdString(code));
}

QtTranslation::QtTranslation(QString content_folder) : content_folder_ {std::move(content_folder)} {
    languages_.push_back({"en", "English"});
    const QDir folder {content_folder_};
    const QStringList codes = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& code : codes) {
        QTranslator probe;
        if (!probe.load(folder.filePath(code + QLatin1Char('/') + QLatin1String(file_name))))
            continue;
        QString own_name = probe.translate("Language", "English");
        if (own_name.isEmpty()) own_name = code;
        languages_.push_back({code.toStdString(), from_qstring(own_name)});
    }
}

QtTranslation::~QtTranslation() {
    if (!QCoreApplication::instance()) return;
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    if (qt_translator_) QCoreApplication::removeTranslator(qt_translator_.get());
}

QString QtTranslation::file_of(const std::string& code) const {
    return QDir(content_folder_)
        .filePath(QString::fromStdString(code) + QLatin1Char('/') + QLatin1String(file_name));
}

bool QtTranslation::load(const std::string& code) {
    const bool shipped = std::any_of(languages_.begin(), languages_.end(),
                                     [&code](const Language& l) { return l.code == code; });
    if (!shipped) return false;
    std::unique_ptr<QTranslator> next;
    std::unique_ptr<QTranslator> next_qt;
    if (code != "en") {
        next = std::make_unique<QTranslator>();
        if (!next->load(file_of(code))) return false;
        next_qt = std::make_unique<QTranslator>();
        if (!next_qt->load(QStringLiteral("qtbase_") + QString::fromStdString(code),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            next_qt.reset();
    }
    const bool application = QCoreApplication::instance() != nullptr;
    for (auto* old : {translator_.get(), qt_translator_.get()})
        if (old && application) QCoreApplication::removeTranslator(old);
    translator_ = std::move(next);
    qt_translator_ = std::move(next_qt);
    for (auto* now : {translator_.get(), qt_translator_.get()})
        if (now && application) QCoreApplication::installTranslator(now);
    code_ = code;
    return true;
}

void QtTranslation::install() const {
    if (!QCoreApplication::instance()) return;
    for (auto* now : {translator_.get(), qt_translator_.get()})
        if (now) QCoreApplication::installTranslator(now);
}

std::string QtTranslation::translate(const char* context, const char* source) const {
    if (translator_) {
        const QString text = translator_->translate(context, source);
        // In the game's own encoding, as the content and the names typed:
        // Windows-1252 when every character fits, else UTF-8.
        if (!text.isEmpty()) return from_qstring(text);
    }
    return source;
}

} // namespace cosmo
