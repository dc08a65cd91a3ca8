#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The program in the user's language. The windows and the command line's --help follow the
// user interface language as Qt reads it (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG); numbers
// follow the numeric locale on their own. English is the language the program is written in.
namespace Languages {

// The languages shipped besides English, as language codes.
QStringList shipped();

// The first shipped language of the user's list, or "en" when English comes first or none is
// shipped. Reads QLocale::system().uiLanguages() unless a list is given.
QString chosen(const QStringList &uiLanguages);
QString chosen();

// A text of the program's in the chosen language, for what is said before the application
// exists or while it is being built, when no translation is installed yet.
QString translateEarly(const char *context, const char *sourceText);

// Installs the program's translation and Qt's own (dialog buttons, context menus) for the
// chosen language into the application; returns that language.
QString install(QCoreApplication *application);

} // namespace Languages
