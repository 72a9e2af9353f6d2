/*
 * Installs Qt's French base translations from Qt's own folder, parented to the application; a
 * translator whose file fails to load is deleted.
 */
#include "platform/traductions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace orbilune::plateforme {

void installe_traductions()
{
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

} // namespace orbilune::plateforme
