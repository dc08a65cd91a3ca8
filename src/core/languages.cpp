/*
 * Picks the program's language from the user's list of interface languages and loads the matching
 * translations. chosen decides the language, translateEarly uses it for one text before anything
 * is installed, and install hooks both translators into the application.
 */
#include "languages.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Languages {

namespace {

const QString English = QStringLiteral("en");

QString translationFile(const QString &language)
{
    return QStringLiteral(":/i18n/korvalo_%1.qm").arg(language);
}

} // namespace

QStringList shipped()
{
    return {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("pl"),
            QStringLiteral("ru")};
}

QString chosen(const QStringList &uiLanguages)
{
    for (const QString &entry : uiLanguages) {
        // "de-DE", "de_DE.UTF-8" and "de" all ask for German.
        const QString language = entry.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        // The C and POSIX locales count as English, and English ends the search even when a later
        // entry has a translation.
        if (language == English || language == u"c" || language == u"posix")
            return English;
        // A language with no translation resource is skipped and the next entry is tried.
        if (QFile::exists(translationFile(language)))
            return language;
    }
    return English;
}

QString chosen()
{
    return chosen(QLocale::system().uiLanguages());
}

QString translateEarly(const char *context, const char *sourceText)
{
    const QString language = chosen();
    QTranslator translator;
    // Loads the file anew on each call, and a text with no translation comes back empty and falls
    // back to the source.
    if (language != English && translator.load(translationFile(language))) {
        const QString text = translator.translate(context, sourceText);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(sourceText);
}

QString install(QCoreApplication *application)
{
    const QString language = chosen();
    if (language == English)
        return language;
    // Both translators are children of the application, which deletes them; a failed load leaves
    // one uninstalled, yet the language is still returned.
    auto *program = new QTranslator(application);
    if (program->load(translationFile(language)))
        QCoreApplication::installTranslator(program);
    // Qt's own texts: the buttons of message boxes, the line edits' context menu.
    auto *qt = new QTranslator(application);
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    return language;
}

} // namespace Languages
