// install: the setup wizard driven by the Install.inf beside it.
#include "install/install.h"
#include "platform/polices.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Assistant installateur"));
    orbilune::plateforme::installe_polices();
    orbilune::Install fenetre;
    if (!fenetre.demarre())
        return 1;
    fenetre.show();
    return app.exec();
}
